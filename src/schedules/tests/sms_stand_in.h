// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SMS gateway for the tests: sms_gateway.py on 127.0.0.1 over HTTPS
// with the test CA's server certificate, answering from a script the test
// writes and recording every request.
#include "test_certificates.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace qx::test {

class BramkaSMSTestowa {
public:
    BramkaSMSTestowa()
    {
        zapisz(QStringLiteral("cert.pem"), pki.serverCertPem());
        zapisz(QStringLiteral("key.pem"), pki.serverKeyPem());
        skrypt(QJsonObject{});
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(QX_SMS_BRAMKA), sciezka("cert.pem"), sciezka("key.pem"), sciezka("skrypt.json"),
                      sciezka("zadania.log")});
        while (!proces.canReadLine() && proces.waitForReadyRead(20000)) {
        }
        const QList<QByteArray> linia =
            proces.canReadLine() ? proces.readLine().trimmed().split(' ') : QList<QByteArray>{};
        port = linia.size() == 2 ? quint16(linia.at(1).toUInt()) : 0;
        gotowa = linia.value(0) == "gotowy" && port != 0;
        QSettings s;
        s.setValue(QStringLiteral("AdresBramySMS"), adres());
        s.setValue(QStringLiteral("PlikCABramySMS"), pki.caFile());
    }
    ~BramkaSMSTestowa()
    {
        QSettings s;
        s.remove(QStringLiteral("AdresBramySMS"));
        s.remove(QStringLiteral("PlikCABramySMS"));
        proces.kill();
        proces.waitForFinished(5000);
    }
    QString adres() const { return QStringLiteral("https://127.0.0.1:%1/").arg(port); }
    // The account "biuro"/"tajne" unless the script names another.
    void skrypt(QJsonObject s)
    {
        if (!s.contains(QStringLiteral("user")))
            s.insert(QStringLiteral("user"), QStringLiteral("biuro"));
        if (!s.contains(QStringLiteral("password")))
            s.insert(QStringLiteral("password"), QStringLiteral("tajne"));
        zapisz(QStringLiteral("skrypt.json"), QJsonDocument(s).toJson());
    }
    // The requests so far, oldest first.
    QList<QJsonObject> zadania() const
    {
        QList<QJsonObject> l;
        QFile f(sciezka("zadania.log"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& linia : f.readAll().split('\n'))
                if (!linia.isEmpty())
                    l.append(QJsonDocument::fromJson(linia).object());
        return l;
    }
    QList<QJsonObject> zadania(const QString& sciezkaZadania) const
    {
        QList<QJsonObject> l;
        for (const QJsonObject& z : zadania())
            if (z.value(QStringLiteral("path")).toString() == sciezkaZadania)
                l.append(z);
        return l;
    }

    TestPki pki;
    QTemporaryDir folder;
    QProcess proces;
    quint16 port = 0;
    bool gotowa = false;

private:
    QString sciezka(const char* nazwa) const { return folder.filePath(QString::fromLatin1(nazwa)); }
    void zapisz(const QString& nazwa, const QByteArray& dane)
    {
        QFile f(folder.filePath(nazwa));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(dane);
    }
};

} // namespace qx::test

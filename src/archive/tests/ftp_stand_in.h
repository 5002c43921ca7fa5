// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The support provider's FTP server for the tests: ftp_server.py on
// 127.0.0.1 with a named account "klient"/"tajne" and anonymous uploads.
#include "archive/upload.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace qx::test {

class SerwerFTP {
public:
    explicit SerwerFTP(int limit = 0)
    {
        QDir().mkpath(folder.filePath(QStringLiteral("upload")));
        // The Debian package serves the system's interpreter. The server
        // takes a free port itself and names it, so no other server can
        // take it in between.
        proces.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QX_FTP_SERWER), folder.path(), QStringLiteral("0"),
                                                  QStringLiteral("klient"), QStringLiteral("tajne"), QString::number(limit)});
        // The whole first line: it may come in more than one read.
        while (!proces.canReadLine() && proces.waitForReadyRead(20000)) {
        }
        const QList<QByteArray> linia =
            proces.canReadLine() ? proces.readLine().trimmed().split(' ') : QList<QByteArray>{};
        port = linia.size() == 2 ? quint16(linia.at(1).toUInt()) : 0;
        gotowy = linia.value(0) == "gotowy" && port != 0;
    }
    ~SerwerFTP()
    {
        proces.kill();
        proces.waitForFinished(5000);
    }
    archive::TUstawieniaWysylki ustawienia() const
    {
        archive::TUstawieniaWysylki u;
        u.SerwerFTPArchiwum = QStringLiteral("127.0.0.1:%1").arg(port);
        u.LoginFTPArchiwum = QStringLiteral("klient");
        u.HasloFTPArchiwum = QStringLiteral("tajne");
        return u;
    }
    QString upload(const QString& nazwa) const { return folder.filePath(QStringLiteral("upload/") + nazwa); }

    QTemporaryDir folder;
    QProcess proces;
    quint16 port = 0;
    bool gotowy = false;
};

} // namespace qx::test

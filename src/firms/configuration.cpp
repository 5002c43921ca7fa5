// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/configuration.h"
#include "core/errors/exception.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

namespace qx::firms {

TUslugiKonfiguracji UslugiKonfiguracji;

namespace {
const QString NazwaManifestu = QStringLiteral("QxPelto.exe.manifest");
constexpr qint64 ProgManifestu = 640;

QString folderKonfiguracji()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}
} // namespace

QString SprawdzSeparatoryCSV(const QString& lista, const QString& dziesietny, const QString& daty)
{
    const QString l = lista.left(1), d = dziesietny.left(1), t = daty.left(1);
    if (l == d || l == t || d == t)
        return QStringLiteral("Separatory przy eksporcie do pliku CSV nie mogą być takie same !");
    if (l.trimmed().isEmpty())
        return QStringLiteral("Separator listy przy eksporcie do pliku CSV nie może być pusty !");
    if (d.trimmed().isEmpty())
        return QStringLiteral("Separator dziesiętny przy eksporcie do pliku CSV nie może być pusty !");
    if (t.trimmed().isEmpty())
        return QStringLiteral("Separator pól w dacie przy eksporcie do pliku CSV nie może być pusty !");
    return {};
}

QByteArray TrescManifestu(bool zastosowany)
{
    QStringList linie{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"),
                      QStringLiteral("<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"),
                      QStringLiteral("<assemblyIdentity"),
                      QStringLiteral("    version=\"1.0.0.0\""),
                      QStringLiteral("    processorArchitecture=\"x86\""),
                      QStringLiteral("    name=\"OwnerDraw\""),
                      QStringLiteral("    type=\"win32\""),
                      QStringLiteral("/>")};
    if (zastosowany)
        linie << QStringLiteral("<description>OwnerDraw</description>") << QStringLiteral("<dependency>")
              << QStringLiteral("    <dependentAssembly>") << QStringLiteral("        <assemblyIdentity")
              << QStringLiteral("            type=\"win32\"")
              << QStringLiteral("            name=\"Microsoft.Windows.Common-Controls\"")
              << QStringLiteral("            version=\"6.0.0.0\"")
              << QStringLiteral("            processorArchitecture=\"X86\"")
              << QStringLiteral("            publicKeyToken=\"6595b64144ccf1df\"")
              << QStringLiteral("            language=\"*\"") << QStringLiteral("        />    </dependentAssembly>")
              << QStringLiteral("</dependency>");
    linie << QStringLiteral("</assembly>");
    QByteArray out;
    for (const QString& l : linie)
        out += l.toUtf8() + "\r\n";
    return out;
}

QString SciezkaManifestu()
{
    return folderKonfiguracji() + u'/' + NazwaManifestu;
}

bool CzyManifestAktywny()
{
    const QDir folder(folderKonfiguracji());
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files))
        if (f.fileName().compare(NazwaManifestu, Qt::CaseInsensitive) == 0)
            return f.size() >= ProgManifestu;
    return false;
}

void ZapiszManifest(bool zastosowany)
{
    QDir().mkpath(folderKonfiguracji());
    QString sciezka = SciezkaManifestu();
    for (const QFileInfo& f : QDir(folderKonfiguracji()).entryInfoList(QDir::Files))
        if (f.fileName().compare(NazwaManifestu, Qt::CaseInsensitive) == 0)
            sciezka = f.filePath();   // the file as it is already named
    QSaveFile plik(sciezka);
    const QByteArray tresc = TrescManifestu(zastosowany);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size() || !plik.commit())
        throw qx::Exception(QStringLiteral("Nie można zapisać pliku ") + sciezka + QStringLiteral(": ")
                            + plik.errorString());
}

int DniUsuwaniaZadan(bool wlaczone, int dni)
{
    return wlaczone ? qAbs(dni) : -qAbs(dni);
}

bool SprawdzPrawoZapisuWKatalogu(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile proba(folder + QStringLiteral("/qxpelto_XXXXXX.tmp"));
    return proba.open();
}

bool WymagaRestartuPoZmianieMenu(int staryStyl, int nowyStyl)
{
    return (staryStyl == 2) != (nowyStyl == 2);
}

} // namespace qx::firms

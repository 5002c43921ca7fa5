// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/program_release.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/ini_file.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qx {

namespace {

QString dataPliku(const QString& programFile)
{
    return QFileInfo(programFile).lastModified().date().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

WydanieProgramu PobierzWydanieProgramu(const QString& iniFile, const QString& programFile)
{
    WydanieProgramu release;
    try {
        const IniFile ini(iniFile);
        const QString section = QStringLiteral("INSTALL");
        release.numer = ini.ReadInteger(section, QStringLiteral("BUILD"), 1);
        release.data = ini.ReadString(section, QStringLiteral("BUILDDATE"), dataPliku(programFile));
        release.data.replace(u'\\', u'.');
        release.data.replace(u'/', u'.');
        release.data.replace(u'-', u'.');
    } catch (const std::exception&) {
        // An unreadable file says nothing: what was read stays.
    }
    if (release.data.isEmpty())
        release.data = dataPliku(programFile);
    return release;
}

WydanieProgramu PobierzWydanieProgramu()
{
    const QString program = QCoreApplication::applicationFilePath();
    return PobierzWydanieProgramu(
        QDir(TDataM::ProgramDir()).filePath(QStringLiteral("admin_init.ini")), program);
}

QString NaglowekCoNowego(const WydanieProgramu& release)
{
    return QStringLiteral("\n") + NazwaProgramu + QStringLiteral("\n\nWersja ") + ProgramVersion
           + QStringLiteral(", wydanie nr ") + QString::number(release.numer)
           + QStringLiteral(" z dnia ") + release.data;
}

QString LiniaProgramu(const WydanieProgramu& release)
{
    return NazwaProgramu + QStringLiteral(" - wersja ") + ProgramVersion
           + QStringLiteral(", wydanie nr ") + QString::number(release.numer)
           + QStringLiteral(" z dnia ") + release.data;
}

QString LiniaPolaczenia(const QString& server, const QString& database)
{
    if (server.isEmpty() || database.isEmpty())
        return {};
    return QStringLiteral("Parametry połączenia (") + QStringLiteral("Serwer: ") + server
           + QStringLiteral(", Baza danych: ") + database + u')';
}

} // namespace qx

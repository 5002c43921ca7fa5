// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder, its templates and the copies of the user's files kept in
// the user's row.
#include "core/settings/user_files.h"
#include "core/common/folders.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "core/settings/text_files.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qx {

QString FolderDanych;
IniFile UserIni;

namespace {

const QString kMarkerKolorow = QStringLiteral("ZmienKolory");
constexpr QChar kBackslashInCopy = QChar(0x2021);

// A text as lines, with what it takes to join it back unchanged.
struct Lines {
    QStringList lines;
    QString eol = QStringLiteral("\n");
    bool trailingEol = false;
};

Lines split(const QString& text)
{
    Lines l;
    if (text.contains(QLatin1String("\r\n")))
        l.eol = QStringLiteral("\r\n");
    if (text.isEmpty())
        return l;
    l.lines = text.split(u'\n');
    l.trailingEol = text.endsWith(u'\n');
    if (l.trailingEol)
        l.lines.removeLast();
    for (QString& line : l.lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return l;
}

QString join(const Lines& l)
{
    return l.lines.join(l.eol) + (l.trailingEol ? l.eol : QString());
}

QString entryName(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq);
}

void copyTemplate(const QString& from, const QString& to)
{
    if (QFile::exists(to) || !QFile::copy(from, to))
        return;
    // Installed templates are read-only; the user's copy must not be.
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner
                                  | QFileDevice::ReadOwner);
}

// What the application's exception handler does with an error, without
// depending on the window library.
void showError(const std::exception& e)
{
    const QString text = PrzetlumaczBladSQL(e);
    if (!text.contains(QLatin1String("Operation aborted")))
        PokazKomunikat(text, QStringLiteral("Uwaga !"), 48);
}

// The file's text for its copy: nullopt when there is nothing to store.
std::optional<QString> fileForCopy(const QString& path)
{
    if (!QFile::exists(path))
        return std::nullopt;
    QByteArray text;
    if (!WczytajTekstZPliku(path, false, text))
        return std::nullopt;
    return QString::fromUtf8(text);
}

// Before the user's folders are prepared (a tool, a test program) the files
// go to the program's folder in the platform's data location, never to the
// file system's root.
QString folderPlikow()
{
    if (!FolderDanych.isEmpty())
        return FolderDanych;
    const QString zapasowy = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(zapasowy);
    return zapasowy;
}

} // namespace

QString PlikUstawien()
{
    return folderPlikow() + u'/' + NazwaPlikuUstawien;
}

QString PlikSiatek()
{
    return folderPlikow() + u'/' + NazwaPlikuSiatek;
}

bool PrepareUserFiles(TDataM&)
{
    return PrepareUserFilesIn(TDataM::ProgramDir(),
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool PrepareUserFilesIn(const QString& programDir, const QString& dataFolder)
{
    FolderDanych = QDir::cleanPath(dataFolder);
    UserIni.SetFileName(PlikUstawien());
    if (!MoznaUtworzycFolder(FolderDanych) || !QDir().mkpath(FolderDanych))
        return false;
    const QString templates = programDir + QStringLiteral("/Szablony/");
    copyTemplate(templates + NazwaPlikuUstawien, PlikUstawien());
    copyTemplate(programDir + QStringLiteral("/Raporty/Konfiguracje.ini"),
                 FolderDanych + QStringLiteral("/Konfiguracje.ini"));
    copyTemplate(templates + NazwaPlikuSiatek, PlikSiatek());
    copyTemplate(templates + QStringLiteral("login.ini"), FolderDanych + QStringLiteral("/login.ini"));
    return true;
}

QString ReadIni(const QString& section, const QString& key, QString& value,
                const QString& defaultValue)
{
    value = UserIni.ReadString(section, key, defaultValue);
    return value;
}

void WriteIni(const QString& section, const QString& key, const QString& value)
{
    UserIni.WriteString(section, key, value);
}

void MergeIniEntries(QStringList& target, const QStringList& source)
{
    for (const QString& entry : source) {
        if (entry.indexOf(u'=') < 1)
            continue;
        const QString name = entryName(entry);
        for (QString& line : target) {
            if (entryName(line).compare(name, Qt::CaseInsensitive) == 0) {
                line = entry;
                break;
            }
        }
    }
}

QString KopiaDoBazy(const QString& fileText)
{
    return QString(fileText).replace(u'\\', kBackslashInCopy);
}

QString KopiaZBazy(const QString& storedText)
{
    return QString(storedText).replace(kBackslashInCopy, u'\\');
}

void RestoreUserIniFiles(TDataM& dm)
{
    QString pelto;
    QString pilto;
    {
        Tex row(QStringLiteral("SELECT PELTO_INI, PILTO_INI FROM RV_UZYTKOWNIK WHERE ID = ")
                + QString::number(AktualnyUzytkownik.Id));
        if (row.Eof())
            return;
        pelto = row.Field(0).AsString();
        pilto = row.Field(1).AsString();
    }
    if (!pelto.isEmpty()) {
        pelto = KopiaZBazy(pelto);
        if (!OpcjaUzytkownikaIstnieje(dm, kMarkerKolorow)) {
            Lines lines = split(pelto);
            MergeIniEntries(lines.lines, dm.DefaultColours);
            pelto = join(lines);
            UstawOpcjeUzytkownika(dm, kMarkerKolorow, true);
        }
        ZapiszTekstDoPliku(PlikUstawien(), pelto.toUtf8());
    }
    if (!pilto.isEmpty())
        ZapiszTekstDoPliku(PlikSiatek(), KopiaZBazy(pilto).toUtf8());
}

void ZapiszPlikiIniUzytkownika(TDataM& dm)
{
    if (!dm.BrowseConnection.Connected())
        return;
    const std::optional<QString> pelto = fileForCopy(PlikUstawien());
    const std::optional<QString> pilto = fileForCopy(PlikSiatek());
    QStringList assignments;
    if (pelto)
        assignments.append(QStringLiteral("PELTO_INI = :PELTO_INI"));
    if (pilto)
        assignments.append(QStringLiteral("PILTO_INI = :PILTO_INI"));
    if (assignments.isEmpty())
        return;
    TCommand& command = dm.EditCommand;
    try {
        command.Parameters.clear();
        command.CommandText = QStringLiteral("UPDATE RV_UZYTKOWNIK SET ") + assignments.join(u',')
                            + QStringLiteral(" WHERE ID = :ID");
        if (pelto)
            command.AddParameter(QStringLiteral("PELTO_INI"), KopiaDoBazy(*pelto));
        if (pilto)
            command.AddParameter(QStringLiteral("PILTO_INI"), KopiaDoBazy(*pilto));
        command.AddParameter(QStringLiteral("ID"), AktualnyUzytkownik.Id);
        command.Execute();
    } catch (const std::exception& e) {
        showError(e);
    }
    command.Parameters.clear();
}

} // namespace qx

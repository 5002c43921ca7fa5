// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/settings/ini_file.h"
#include <QString>
#include <QStringList>

// The user's settings files in the data folder: pelto.ini (the program's,
// through UserIni) and pilto.ini (the grid layouts, kept by the grid
// itself). The user's row of RV_UZYTKOWNIK holds a copy of both, so the user
// finds the same settings on every workstation: written to disk at login,
// taken back when the user logs in again or the program ends.
namespace qx {

class TDataM;

// The data folder (the XDG data folder of the program, no trailing slash);
// empty until PrepareUserFiles ran.
extern QString FolderDanych;
// The ini object on FolderDanych/pelto.ini.
extern IniFile UserIni;

// Full names of the two files in the data folder.
QString PlikUstawien();   // pelto.ini
QString PlikSiatek();     // pilto.ini, the grid component's class-wide file

// Finds the data folder (QStandardPaths::AppDataLocation, created when
// missing), copies the templates that are missing there and opens UserIni:
// pelto.ini from the program folder's "Szablony", Konfiguracje.ini from its
// "Raporty", then pilto.ini and login.ini from "Szablony". An existing file
// is never overwritten; a failed copy is ignored. False when the data folder
// cannot be made.
bool PrepareUserFiles(TDataM& dm);
// The same with the folders given.
bool PrepareUserFilesIn(const QString& programDir, const QString& dataFolder);

// One value of pelto.ini; a missing key gives the default (also put into
// value).
QString ReadIni(const QString& section, const QString& key, QString& value,
                const QString& defaultValue);
void WriteIni(const QString& section, const QString& key, const QString& value);

// Replaces each target line whose name (the text before its first "=",
// compared without regard to case, the first such line whatever its
// section) is that of a source line with a "=" after its first character.
// Names the target lacks are not added.
void MergeIniEntries(QStringList& target, const QStringList& source);

// At login: writes the copies of the logged-in user's row over the files in
// the data folder (an empty copy leaves its file as it is). The first time a
// user's copy of pelto.ini is restored, the colours of DefaultColours are
// merged in and the user gets the marker "ZmienKolory". A failed read of the
// row restores nothing.
void RestoreUserIniFiles(TDataM& dm);

// When the user logs in again and at the end: stores both files into the
// user's row, only while BrowseConnection is connected. A file that does
// not exist leaves its copy as it is; one that cannot be read is reported
// ("Błąd otwarcia pliku ") and also leaves it. A database error is shown the
// way the application's exception handler shows it, and the caller goes on.
void ZapiszPlikiIniUzytkownika(TDataM& dm);

// The backslash stands in the stored copies as U+2021 (the double dagger,
// 0x87 of Windows-1250).
QString KopiaDoBazy(const QString& fileText);
QString KopiaZBazy(const QString& storedText);

} // namespace qx

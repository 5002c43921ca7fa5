// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Which build of the program runs: the build number and date the
// installation wrote into admin_init.ini in the program folder (section
// "INSTALL", keys "BUILD" and "BUILDDATE"), and the header lines of the
// what's-new and about windows built from them.
namespace qx {

struct WydanieProgramu {
    int numer = 1;
    QString data;
};

// The file's values; build 1 for a missing or non-integer "BUILD", the
// program file's last-modified date "dd.mm.yyyy" for a missing or empty
// "BUILDDATE". In the date "\", "/" and "-" become "." (the order of day,
// month and year stays as written). Never fails.
WydanieProgramu PobierzWydanieProgramu();
// The same for an ini file and a program file given (tests, other folders).
WydanieProgramu PobierzWydanieProgramu(const QString& iniFile, const QString& programFile);

// The what's-new header: "\n" + title + "\n\nWersja " + version
// + ", wydanie nr " + build + " z dnia " + date.
QString NaglowekCoNowego(const WydanieProgramu& release);
// The about window's program line: title + " - wersja " + version
// + ", wydanie nr " + build + " z dnia " + date.
QString LiniaProgramu(const WydanieProgramu& release);
// The about window's connection line, or an empty text (the line is hidden)
// unless both names are given.
QString LiniaPolaczenia(const QString& server, const QString& database);

} // namespace qx

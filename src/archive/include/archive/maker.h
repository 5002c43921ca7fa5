// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/profile.h"

#include <QString>
#include <functional>
#include <optional>

// Making a database archive with our own archiver: SQLite's VACUUM INTO on
// a reading connection of its own, or pg_dump's custom format, into a zip
// beside its header (archive/container.h), ".zip" at levels 1-9 and ".ape"
// at level 0 (stored); written under a temporary name in the folder,
// reopened and checked, and only then renamed to its name. The history row
// and LicznikMax follow the check. A run killed midway leaves its copy of
// the database (in the run's temporary folder) and its temporary archive to
// the next start of the program, which removes them
// (core/common/run_folder.h); pg_dump dies with it.
namespace qx {

class TDataM;
class TFolderTymczasowyPrzebiegu;

namespace archive {

class TBledyArchiwizatora;

struct TParametryArchiwum {
    QString NIP;
    bool NIPWNazwie = true;
    QString CzescStala;
    bool Interaktywnie = true;   // the overwrite question and the success message
    QString Haslo;
    QString Katalog;
    int Kompresja = 6;
    QString Login;               // ServerLogin for authentication 0
    int Uwierzytelnianie = 1;    // 1: the session's own login
    bool DataICzas = true;
    bool NazwaBazy = true;
};

// What the caller's window lends the maker; unset members do the work here
// and ask nothing.
struct TOkolicznosciArchiwum {
    // Runs the work (no database, no widgets in it) off the window's thread
    // while the progress window shows; returns when it ended.
    std::function<void(const std::function<void()>& praca)> WTle;
    // The password of the login, asked just before; nullopt: cancelled.
    std::function<std::optional<QString>(const QString& login)> HasloLoginu;
};

// The archive; true when it was made and checked. The path gets the
// archive's full path, or the bare name after a handled failure. An
// interactive call over an existing name asks first; No throws EMessOut
// "Zrezygnowano z utworzenia archiwum" to the caller. Every other failure is
// shown here and gives false.
bool UtworzArchiwumBazy(TDataM& dm, const TParametryArchiwum& p, QString& sciezka,
                        const TOkolicznosciArchiwum& okolicznosci = {});

// The book-entry counter: the highest RV_ZAPIS id, program-wide.
void ZapiszLicznikMax(TDataM& dm);

// The pg_dump to run: the installation setting "ProgramPgDump", else the one
// on PATH ("pg_dump" when there is none).
QString ProgramPgDump();

// Restores an archive of any format into a new SQLite file or a new
// PostgreSQL database on the profile's server (pg_restore beside pg_dump),
// never over one: a target that exists is refused before the archive is
// read, and the database takes its name only when whole. Refusals and
// failures throw BladArchiwizatora (the details go to bledy), a failure of
// the server's connection its own exception. The run's folder, when given,
// holds the payload's copy and names the temporary files for a start that
// finds the run killed.
void OdtworzArchiwum(const QString& sciezka, const QString& haslo, const qx::db::ConnectionProfile& cel,
                     const QString& hasloSerwera = {}, TBledyArchiwizatora* bledy = nullptr,
                     TFolderTymczasowyPrzebiegu* przebieg = nullptr);
// The start of the name a PostgreSQL database is restored under before it
// is renamed to the target's.
QString RoboczaNazwaOdtwarzanejBazy(const QString& baza);

} // namespace archive
} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the archiver: pg_dump and pg_restore run through QProcess with an
// argument vector and die with the program; a password reaches them only
// through a PGPASSFILE held in memory, never in a file on a disk.
#include "archive/container.h"
#include "platform/db/profile.h"

#include <QString>

namespace qx::archive {

// Refuses (EMessOut) a pg_dump that is missing or older than the server.
void SprawdzPgDump(const QString& pgDump, const QString& wersjaSerwera);
// pg_dump --format=custom of the profile's database into the file,
// compressed by pg_dump at the level (0-9): the archive's zip stores the
// dump as it is.
void ZrzutPostgres(const QString& pgDump, const qx::db::ConnectionProfile& profil, const QString& haslo,
                   const QString& cel, int kompresja, TBledyArchiwizatora& bledy);
// pg_restore --list of the dump succeeds.
void SprawdzZrzutPostgres(const QString& pgDump, const QString& zrzut, TBledyArchiwizatora& bledy);
// pg_restore of the dump into the profile's (existing, empty) database.
void OdtworzPostgres(const QString& pgDump, const qx::db::ConnectionProfile& profil, const QString& haslo,
                     const QString& zrzut, TBledyArchiwizatora& bledy);

} // namespace qx::archive

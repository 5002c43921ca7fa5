// SPDX-License-Identifier: GPL-3.0-or-later
// Reservations left behind by a program that ended without releasing them
// (killed, crashed, lost its connection).
#include "framework/browser/record_services.h"
#include "reservation_locks.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"

namespace qx {

namespace rezerwacje {

bool ZajmijWylaczna(qx::db::Connection& c, qlonglong uzytkownik)
{
    qx::db::Result r = c.exec(QStringLiteral("select pg_try_advisory_lock(%1, :u)").arg(kKluczProgramow),
                              QVariantMap{{QStringLiteral("u"), uzytkownik}});
    return !r.eof() && r.value(0).toBool();
}

void ZwolnijWylaczna(qx::db::Connection& c, qlonglong uzytkownik) noexcept
{
    try {
        c.exec(QStringLiteral("select pg_advisory_unlock(%1, :u)").arg(kKluczProgramow),
               QVariantMap{{QStringLiteral("u"), uzytkownik}});
    } catch (...) {
        // A connection that fails here is gone, and its locks with it.
    }
}

} // namespace rezerwacje

namespace {

using qx::db::Engine;

// All reservations (uzytkownik 0) or the user's own.
void zwolnij(TConnection& polaczenie, int uzytkownik)
{
    for (const QString& tabela : rezerwacje::TabeleZRezerwacja()) {
        if (!TDataM::ObjectExists(polaczenie, QString(), tabela))
            continue;
        if (uzytkownik == 0)
            polaczenie.Execute(QStringLiteral("update ") + tabela
                               + QStringLiteral(" set ID_UZYTKOWNIKA = 0, FLAGA = 0 where FLAGA <> 0"));
        else
            polaczenie.Execute(QStringLiteral("update ") + tabela
                                   + QStringLiteral(" set ID_UZYTKOWNIKA = 0, FLAGA = 0"
                                                    " where FLAGA <> 0 and ID_UZYTKOWNIKA = :u"),
                               QVariantMap{{QStringLiteral("u"), uzytkownik}});
    }
}

} // namespace

void ZwolnijPorzuconeRezerwacje(TConnection& polaczenie, int uzytkownik)
{
    if (polaczenie.Physical().engine() == Engine::SQLite) {
        // The file is this program's alone for the session, so nothing
        // reserved in it can belong to a running edit.
        zwolnij(polaczenie, 0);
        return;
    }

    // Logging in again on the same connection: the previous user's lock goes.
    polaczenie.Execute(QStringLiteral(
        "select pg_advisory_unlock_shared(%1, cast(cast(objid as bigint) as integer)) from pg_locks"
        " where locktype = 'advisory' and pid = pg_backend_pid() and granted and mode = 'ShareLock'"
        " and classid = %1 and objsubid = 2"
        " and database = (select oid from pg_database where datname = current_database())")
                           .arg(rezerwacje::kKluczProgramow));

    const rezerwacje::WylacznaBlokada jedyny(polaczenie.Physical(), uzytkownik);
    if (jedyny)
        zwolnij(polaczenie, uzytkownik);
    // Not alone: another program of the user runs and may hold his
    // reservations; this waits while one of them is clearing his. Alone: a
    // session's own locks never conflict, so the shared one is granted beside
    // the exclusive one, which goes on return.
    polaczenie.Execute(QStringLiteral("select pg_advisory_lock_shared(%1, :u)").arg(rezerwacje::kKluczProgramow),
                       QVariantMap{{QStringLiteral("u"), uzytkownik}});
}

} // namespace qx

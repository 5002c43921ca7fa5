// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/registration.h"
#include "exchange/import_configuration.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::exchange {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Where the warehouse program keeps the firm's data (its own
        // database 0 or a peer database 1, and the firm there) and how its
        // trade documents are booked.
        qx::schema::StepRegistry::instance().add({1800, QStringLiteral("Połączenie i konfiguracja importu z QX-Verta"),
                                                  SkryptKonfiguracjiImportu(), {}, {}, {}});
        // The payroll program's status codes and object types as this
        // program knows them; no file gives their rows.
        qx::schema::StepRegistry::instance().add(
            {1801, QStringLiteral("Statusy i obiekty wymiany z QX-Rulen"),
             QStringLiteral("CREATE TABLE RV_RULEN_STATUSY (IDStatusu INTEGER PRIMARY KEY, Opis VARCHAR(100), "
                            "RULEN SMALLINT NOT NULL DEFAULT 0, PELTO SMALLINT NOT NULL DEFAULT 0);"
                            "CREATE TABLE RV_RULEN_OBIEKTY (TypObiektu VARCHAR(20) PRIMARY KEY, Opis VARCHAR(100))"),
             {}, {}, {}});
        // The warehouse documents booked here, written with the entry: the
        // booking's own record, so a document another run booked (or one the
        // warehouse has not yet heard of) is never booked twice. BAZA is
        // empty for the warehouse sharing this database.
        qx::schema::StepRegistry::instance().add(
            {1802, QStringLiteral("Zaksięgowane dokumenty QX-Verta"),
             QStringLiteral("CREATE TABLE RV_VERTA_ZAKSIEGOWANE (BAZA VARCHAR(128) NOT NULL, "
                            "ID_DOKUMENTU INTEGER NOT NULL, ID_ZAPISU INTEGER NOT NULL, "
                            "PRIMARY KEY (BAZA, ID_DOKUMENTU))"),
             {}, {}, {}});
    });
}

} // namespace qx::exchange

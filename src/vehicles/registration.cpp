// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles/registration.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::vehicles {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        // An internal document's amount (its booked mark came with step
        // 230), and its items: a line of text with its amount (1/10000) and
        // the book entry it comes from, 0 none.
        steps.add({1300, QStringLiteral("Pozycje dowodów wewnętrznych"),
                   QStringLiteral("ALTER TABLE RV_DOWOD_WEWNETRZNY ADD COLUMN KWOTA BIGINT NOT NULL DEFAULT 0;"
                                  "CREATE TABLE RV_POZYCJA_DOWODU_WEWNETRZNEGO ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_DOWODU INTEGER NOT NULL,"
                                  " TEKST VARCHAR(100),"
                                  " KWOTA BIGINT NOT NULL DEFAULT 0,"
                                  " ID_ZAPISU INTEGER NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_POZYCJA_DW_DOWOD ON RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU);"
                                  "CREATE INDEX IX_POZYCJA_DW_ZAPIS ON RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_ZAPISU)"),
                   {}, {}, {}});
    });
}

} // namespace qx::vehicles

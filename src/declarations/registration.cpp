// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/registration.h"
#include "framework/browser/record_steps.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::declarations {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        // The field values of a declaration (RV_DEKLARACJA, step 1000), one
        // row per field, the value as text; the field "UEKdoUEK" of a VAT-UEK
        // correction holds the id of the declaration it refers to.
        steps.add({1001, QStringLiteral("Wartości pól deklaracji"),
                   QStringLiteral("CREATE TABLE RV_ZAPIS_DEKLARACJI ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_DEKLARACJI INTEGER NOT NULL,"
                                  " ID_POLA VARCHAR(50) NOT NULL,"
                                  " WARTOSC VARCHAR(255));"
                                  "CREATE INDEX IX_ZAPIS_DEKLARACJI_DEKLARACJA ON RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI);"
                                  "CREATE INDEX IX_ZAPIS_DEKLARACJI_POLE ON RV_ZAPIS_DEKLARACJI (ID_POLA, WARTOSC)"),
                   {}, {}, {}});
        // A declaration's history shows its e-declaration status.
        KrokiTypu(30).Historia = RodzajHistorii::Deklaracja;
    });
}

} // namespace qx::declarations

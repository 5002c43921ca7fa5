// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse/diagnostics/diagnostics.h"
#include "schema/schema.h"

namespace qx::book_browse {

void registerDiagnosticsProcedures();

// Steps 845-849.
void registerDiagnostics()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // Records a user checked and found correct, by object and error type;
    // and the entries a data import changed, for check 4.
    steps.add({845, QStringLiteral("Potwierdzenia poprawności zapisów"),
               QStringLiteral("CREATE TABLE RV_POTWIERDZ_POPRAWN ("
                              " IDTypuObiektu INTEGER NOT NULL,"
                              " IDTypuBledu INTEGER NOT NULL,"
                              " IDObiektu INTEGER NOT NULL,"
                              " Flaga SMALLINT NOT NULL DEFAULT 1);"
                              "CREATE UNIQUE INDEX AK_POTWIERDZ_POPRAWN ON RV_POTWIERDZ_POPRAWN"
                              " (IDTypuObiektu, IDTypuBledu, IDObiektu);"
                              "CREATE TABLE RV_ZAPIS_ZMIENIONY_IMPORTEM ("
                              " ID_ZAPISU INTEGER NOT NULL PRIMARY KEY,"
                              " DATA_IMPORTU DATE)"),
               {}, {}, {}});
    // Check 5 reads the firm's sales entries of one VAT type in date order.
    steps.add({846, QStringLiteral("Indeks kontroli dostaw C2.12"),
               QStringLiteral("CREATE INDEX IX_ZAPIS_FIRMA_TYP_VAT ON RV_ZAPIS (ID_FIRMY, TYP_VAT, KIERUNEK, DATA_ZAPISU)"),
               {}, {}, {}});
    registerDiagnosticsProcedures();
}

} // namespace qx::book_browse

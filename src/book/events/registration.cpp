// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "events/event_procedures.h"
#include "schema/schema.h"

namespace qx::book {

void registerEvents()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // The event template's remaining columns: its firm, remarks, deduction,
    // net/gross, payment rules and default counterparty. The firm's events
    // are listed and matched by description.
    steps.add({640, QStringLiteral("Zdarzenia gospodarcze: firma, płatności, kontrahent"),
               QStringLiteral("ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN ID_FIRMY INTEGER;"
                              "ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN UWAGI VARCHAR(60);"
                              "ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN ODLICZENIE_VAT SMALLINT DEFAULT 0;"
                              "ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN NETTOBRUTTO SMALLINT DEFAULT 0;"
                              "ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN NIE_ROZLICZAJ SMALLINT DEFAULT 0;"
                              "ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN TERMIN INTEGER DEFAULT 0;"
                              "ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN ID_KONTRAHENTA INTEGER;"
                              "ALTER TABLE RV_ZDARZENIE_GOSPODARCZE ADD COLUMN TYP_KONTRAHENTA VARCHAR(1);"
                              "CREATE INDEX IX_ZDARZENIE_FIRMA_OPIS ON RV_ZDARZENIE_GOSPODARCZE (ID_FIRMY, OPIS)"),
               {}, {}, {}});
    // "Zapisy w księdze" finds a big book's entries by their event's description.
    steps.add({641, QStringLiteral("Indeks zapisów według opisu zdarzenia"),
               QStringLiteral("CREATE INDEX IX_ZAPIS_OPIS_ZDARZENIA ON RV_ZAPIS (OPIS_ZDARZENIA)"), {}, {}, {}});
    registerEventProcedures();
}

} // namespace qx::book

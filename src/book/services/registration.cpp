// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "framework/browser/record_services.h"
#include "schema/schema.h"

namespace qx::book {

void registerEntryServices()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // The firms' vehicles as far as the dependency checks read them; the
    // vehicles' subsystem adds its columns in steps of its own.
    steps.add({620, QStringLiteral("Samochody firm"),
               QStringLiteral("CREATE TABLE RV_SAMOCHOD ("
                              " ID INTEGER NOT NULL PRIMARY KEY,"
                              " ID_FIRMY INTEGER NOT NULL);"
                              "CREATE INDEX IX_SAMOCHOD_FIRMA ON RV_SAMOCHOD (ID_FIRMY)"),
               {}, {}, {}});
    DodajTabeleDanychFirmy(QStringLiteral("RV_SAMOCHOD"), QStringLiteral("ID_FIRMY"));
    // The links the dependency checks follow from an entry; advances and
    // art. 89a references are rare, so only their rows are indexed.
    steps.add({621, QStringLiteral("Indeksy powiązań zapisów"),
               QStringLiteral("CREATE INDEX IX_ZAPIS_NADRZEDNY ON RV_ZAPIS (IDDOKUMENTUNADRZEDNEGO);"
                              "CREATE INDEX IX_ZAPIS_PIERWOTNY ON RV_ZAPIS (ID_PIERWOTNEGO);"
                              "CREATE INDEX IX_ZAPIS_FRY_KONCOWEJ ON RV_ZAPIS (IDFRYKONCOWEJ) WHERE IDFRYKONCOWEJ <> 0;"
                              "CREATE INDEX IX_ZAPIS_VAT150 ON RV_ZAPIS (IDVAT150) WHERE IDVAT150 <> 0"),
               {}, {}, {}});
}

} // namespace qx::book

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "schema/schema.h"

namespace qx::book {

void registerEntryServices()
{
    auto& steps = qx::schema::StepRegistry::instance();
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

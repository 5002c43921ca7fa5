// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "entry_parts.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include "vat/entries/art89a.h"

namespace qx::vat {

// Steps of the entries: 750-779.
void registerEntries()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // art. 89a: the unpaid entries of a firm by payment date.
    steps.add({770, QStringLiteral("Indeks nierozliczonych zapisów wg daty płatności"),
               QStringLiteral("CREATE INDEX IX_ZAPIS_NIEZAPLACONE ON RV_ZAPIS (ID_FIRMY, DATA_PLATNOSCI)"
                              " WHERE POZOSTALO > 0"),
               {}, {}, {}});
    qx::db::ProcedureRegistry::instance().add(QStringLiteral("RV_VAT_UZD_POZYCJE"), RV_VAT_UZD_POZYCJE);
    registerEntriesLoad();
    registerEntriesSave();
    registerEntriesChecks();
    registerEntriesPositions();
    registerEntriesCorrections();
    registerEntriesDefaults();
}

} // namespace qx::vat

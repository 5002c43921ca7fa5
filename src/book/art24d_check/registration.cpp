// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/art24d_check/art24d_check.h"
#include "parts.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"

namespace qx::book {

void registerArt24dCheck()
{
    auto& steps = qx::schema::StepRegistry::instance();
    // The consequence entries (STATUS bit 4) are few among the book's: the
    // discrepancy check reads them through an index of their own.
    steps.add({660, QStringLiteral("Indeks zapisów wyksięgowujących art. 24d"),
               QStringLiteral("CREATE INDEX IX_ZAPIS_WYKSIEGOWUJACE ON RV_ZAPIS (ID_FIRMY_ABS, DATA_ZAPISU) "
                              "WHERE (COALESCE(STATUS, 0) / 16) % 2 = 1"),
               {}, {}, {}});
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_ListaBlednych24dPDOF"), RV_ListaBlednych24dPDOF);
    r.add(QStringLiteral("RV_24D_PRZYPISANIE_ST_DO_ZAPISOW"), RV_24D_PRZYPISANIE_ST_DO_ZAPISOW);
}

} // namespace qx::book

// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/art24d_ops/asset_operations.h"
#include "book/art24d_ops/operations_list.h"
#include "parts.h"
#include "platform/db/procedures.h"
#include "schema/schema.h"

namespace qx::book {

void registerArt24dOperations()
{
    // When the operations of an entry or an asset were last computed: every
    // writer of the rows gives the moment of its rewrite.
    qx::schema::StepRegistry::instance().add(
        {1102, QStringLiteral("Operacje art. 24d: chwila wykonania"), {},
         QStringLiteral("ALTER TABLE RV_24D ADD COLUMN DATAWYKONANIA TEXT;"
                        "CREATE INDEX IX_24D_ST ON RV_24D (ID_ST)"),
         QStringLiteral("ALTER TABLE RV_24D ADD COLUMN DATAWYKONANIA TIMESTAMP;"
                        "CREATE INDEX IX_24D_ST ON RV_24D (ID_ST)"),
         {}});
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_ListaRozliczenZapisu"), RV_ListaRozliczenZapisu);
    r.add(QStringLiteral("RV_ListaRozliczenST"), RV_ListaRozliczenST);
    r.add(QStringLiteral("RV_ST_NieprzypisaneDokumenty"), RV_ST_NieprzypisaneDokumenty);
    r.add(QStringLiteral("RV_ST_NiezweryfikowaneDokumenty"), RV_ST_NiezweryfikowaneDokumenty);
}

} // namespace qx::book

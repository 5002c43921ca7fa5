// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu/menu_schema.h"
#include "schema/schema.h"
#include <mutex>

namespace qx {

void registerShellMenuSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& steps = qx::schema::StepRegistry::instance();
        // An owner's share in percent, with four decimals, belongs to one
        // inventory of the firm.
        steps.add({900, QStringLiteral("Udziały udziałowców w remanentach"),
                   QStringLiteral("CREATE TABLE RV_UDZIALY ("
                                  " ID INTEGER NOT NULL PRIMARY KEY,"
                                  " ID_REMANENTU INTEGER NOT NULL,"
                                  " ID_UDZIALOWCA INTEGER NOT NULL,"
                                  " PROCENT NUMERIC(9,4) NOT NULL DEFAULT 0);"
                                  "CREATE INDEX IX_UDZIALY_REMANENT ON RV_UDZIALY (ID_REMANENTU);"
                                  "CREATE INDEX IX_UDZIALY_UDZIALOWIEC ON RV_UDZIALY (ID_UDZIALOWCA)"),
                   {}, {}, {}});
    });
}

} // namespace qx

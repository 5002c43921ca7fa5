// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/firm_schema.h"
#include "schema/schema.h"
#include <mutex>

namespace qx::firms {

void registerFirmSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::schema::StepRegistry::instance().add(
            {403, QStringLiteral("Rodzaje ewidencji"), QStringLiteral(":/qx/firms/sql/0403_kinds_of_records.sql"),
             {}, {}, {}});
    });
}

} // namespace qx::firms

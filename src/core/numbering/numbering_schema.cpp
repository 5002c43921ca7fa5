// SPDX-License-Identifier: GPL-3.0-or-later
// The schema steps of the numbering.
#include "core/numbering/numbering.h"
#include "schema/schema.h"

namespace qx {

void registerNumberingSchemaSteps()
{
    auto& registry = qx::schema::StepRegistry::instance();
    for (const auto& step : registry.steps())
        if (step.number == 130)
            return;
    registry.add({130, QStringLiteral("Liczniki numeracji dokumentów"), {},
                  QStringLiteral(":/qx/schema/session/0130_numbering_counters.sqlite.sql"),
                  QStringLiteral(":/qx/schema/session/0130_numbering_counters.pg.sql"), {}});
}

} // namespace qx

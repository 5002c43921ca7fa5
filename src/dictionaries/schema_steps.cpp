// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/schema_steps.h"
#include "schema/schema.h"

namespace qx::dictionaries {

void registerOfficeBankSchemaSteps()
{
    auto& registry = qx::schema::StepRegistry::instance();
    for (const auto& step : registry.steps())
        if (step.number == 501)
            return;
    registry.add({501, QStringLiteral("Waluty, kraje, kody urzędów skarbowych i ZUS"),
                  QStringLiteral(":/qx/dictionaries/sql/0501_currencies_countries.sql"), {}, {}, {}});
}

} // namespace qx::dictionaries

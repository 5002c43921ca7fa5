// SPDX-License-Identifier: GPL-3.0-or-later
#include "schema/schema.h"
#include <gtest/gtest.h>
#include <stdexcept>

TEST(SchemaStepsTest, StepNumbersAreUniqueAndOrdered)
{
    auto& registry = qx::schema::StepRegistry::instance();
    EXPECT_THROW(registry.add({1, QStringLiteral("drugi krok 1"), QStringLiteral("SELECT 1"), {}, {}, {}}), std::logic_error);
    const auto steps = registry.steps();
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LT(steps[i - 1].number, steps[i].number);
}

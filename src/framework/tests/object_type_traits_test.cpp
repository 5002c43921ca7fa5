// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/object_type_traits.h"
#include <gtest/gtest.h>
#include <set>

namespace {

using Trait = bool (*)(int);

struct TraitCase {
    const char* name;
    Trait trait;
    std::set<int> types;
};

class ObjectTypeTraits : public ::testing::TestWithParam<TraitCase> {};

// Every type from -5 to 1000 answers true exactly when it is in the set.
TEST_P(ObjectTypeTraits, TrueExactlyForItsTypes)
{
    const TraitCase& c = GetParam();
    for (int type = -5; type <= 1000; ++type)
        EXPECT_EQ(c.trait(type), c.types.count(type) == 1) << c.name << " type " << type;
}

INSTANTIATE_TEST_SUITE_P(
    Traits, ObjectTypeTraits,
    ::testing::Values(
        TraitCase{"CzyTypBezBlokady", &qx::CzyTypBezBlokady, {39, 40, 41, 42, 43, 44, 46, 121}},
        TraitCase{"CzyTypDodajeNaWzor", &qx::CzyTypDodajeNaWzor,
                  {8, 12, 21, 24, 28, 36, 47, 49, 53, 102, 103}},
        TraitCase{"CzyTypZSemaforem", &qx::CzyTypZSemaforem, {2, 3, 4, 5, 45, 137}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

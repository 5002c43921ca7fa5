// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/rounding.h"
#include "printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace qx;

namespace {

struct RoundCase {
    double value;
    double step;
    double expected;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, HalfAwayFromZeroByFirstDigitBelowStep)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(Zaokraglij(c.value, c.step), c.expected) << c.value << " step " << c.step;
}

INSTANTIATE_TEST_SUITE_P(Grosze, Rounding, ::testing::Values(
    RoundCase{0.005, 0.01, 0.01},
    RoundCase{-0.005, 0.01, -0.01},
    RoundCase{1.005, 0.01, 1.01},    // binary value just below 1.005
    RoundCase{2.675, 0.01, 2.68},    // binary value just below 2.675
    RoundCase{0.0149, 0.01, 0.01},   // only the first digit below the step counts
    RoundCase{-7.125, 0.01, -7.13},
    RoundCase{-7.124, 0.01, -7.12},
    RoundCase{0.0, 0.01, 0.0},
    RoundCase{123456789.125, 0.01, 123456789.13},
    RoundCase{-1234.5649, 0.01, -1234.56},
    RoundCase{0.29, 0.01, 0.29},     // already on the step
    RoundCase{1.994, 0.01, 1.99},
    RoundCase{1.995, 0.01, 2.0}));   // carries into the whole part

INSTANTIATE_TEST_SUITE_P(Zloty, Rounding, ::testing::Values(
    RoundCase{2.5, 1.0, 3.0},
    RoundCase{-2.5, 1.0, -3.0},
    RoundCase{2.4999, 1.0, 2.0},
    RoundCase{-2.4999, 1.0, -2.0},
    RoundCase{0.5, 1.0, 1.0},
    RoundCase{-0.4, 1.0, 0.0},
    RoundCase{1234567.5, 1.0, 1234568.0},
    RoundCase{7.0, 1.0, 7.0}));

TEST(Rounding, StepMustBePositive)
{
    EXPECT_THROW(Zaokraglij(1.0, 0.0), std::invalid_argument);
    EXPECT_THROW(Zaokraglij(1.0, -0.01), std::invalid_argument);
    EXPECT_THROW(Zaokraglij(1.0, std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

} // namespace

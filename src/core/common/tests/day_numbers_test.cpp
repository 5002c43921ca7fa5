// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/day_numbers.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qx;

namespace {

struct DayCase {
    QDate date;
    qint64 days;
};

class DayNumbers : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayNumbers, BothWays)
{
    EXPECT_EQ(DniOd1900(GetParam().date), GetParam().days);
    EXPECT_EQ(DataZDniOd1900(GetParam().days), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(DayNumbers, DayNumbers, ::testing::Values(
    DayCase{QDate(1900, 1, 1), 0},
    DayCase{QDate(1900, 3, 1), 59},  // 1900 was not a leap year
    DayCase{QDate(2024, 1, 1), 45290},
    DayCase{QDate(1899, 12, 31), -1},
    DayCase{QDate(2100, 12, 31), 73413}));

TEST(DayNumbers, InvalidDateThrows)
{
    EXPECT_THROW(DniOd1900(QDate()), std::invalid_argument);
}

} // namespace

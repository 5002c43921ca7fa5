// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/tax_periods.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qx;

namespace {

struct PeriodCase {
    int year;
    int month;
    QDate start;
    QDate next;
    QDate end;
    int number;
};

class TaxPeriod : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(TaxPeriod, Bounds)
{
    const auto& c = GetParam();
    EXPECT_EQ(PoczatekOkresuKwartalnego(c.year, c.month), c.start);
    EXPECT_EQ(PoczatekNastepnegoOkresuKwartalnego(c.year, c.month), c.next);
    EXPECT_EQ(KoniecOkresuKwartalnego(c.year, c.month), c.end);
    EXPECT_EQ(NumerOkresuKwartalnego(QDate(c.year, c.month, 15)), c.number);
}

INSTANTIATE_TEST_SUITE_P(TaxPeriods, TaxPeriod, ::testing::Values(
    // 2004: January-April, May-June, then ordinary quarters.
    PeriodCase{2004, 1, QDate(2004, 1, 1), QDate(2004, 5, 1), QDate(2004, 4, 30), 1},
    PeriodCase{2004, 2, QDate(2004, 1, 1), QDate(2004, 5, 1), QDate(2004, 4, 30), 1},
    PeriodCase{2004, 4, QDate(2004, 1, 1), QDate(2004, 5, 1), QDate(2004, 4, 30), 1},
    PeriodCase{2004, 5, QDate(2004, 5, 1), QDate(2004, 7, 1), QDate(2004, 6, 30), 2},
    PeriodCase{2004, 6, QDate(2004, 5, 1), QDate(2004, 7, 1), QDate(2004, 6, 30), 2},
    PeriodCase{2004, 8, QDate(2004, 7, 1), QDate(2004, 10, 1), QDate(2004, 9, 30), 3},
    PeriodCase{2004, 11, QDate(2004, 10, 1), QDate(2005, 1, 1), QDate(2004, 12, 31), 4},
    // Other years: calendar quarters.
    PeriodCase{2003, 11, QDate(2003, 10, 1), QDate(2004, 1, 1), QDate(2003, 12, 31), 4},
    PeriodCase{2005, 2, QDate(2005, 1, 1), QDate(2005, 4, 1), QDate(2005, 3, 31), 1},
    PeriodCase{2005, 4, QDate(2005, 4, 1), QDate(2005, 7, 1), QDate(2005, 6, 30), 2},
    PeriodCase{2005, 5, QDate(2005, 4, 1), QDate(2005, 7, 1), QDate(2005, 6, 30), 2}));

TEST(TaxPeriods, MonthOutOfRangeThrows)
{
    EXPECT_THROW(PoczatekOkresuKwartalnego(2004, 0), std::invalid_argument);
    EXPECT_THROW(PoczatekNastepnegoOkresuKwartalnego(2004, 13), std::invalid_argument);
    EXPECT_THROW(KoniecOkresuKwartalnego(2005, 13), std::invalid_argument);
}

TEST(TaxPeriods, NumberOfInvalidDateIsZero)
{
    EXPECT_EQ(NumerOkresuKwartalnego(QDate()), 0);
}

} // namespace

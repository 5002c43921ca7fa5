// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/calendar.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qx;

namespace {

struct MonthCase {
    QDate date;
    QDate first;
    QDate last;
};

class MonthBounds : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthBounds, FirstAndLastDay)
{
    const auto& c = GetParam();
    EXPECT_EQ(PierwszyDzienMiesiaca(c.date), c.first);
    EXPECT_EQ(OstatniDzienMiesiaca(c.date), c.last);
    EXPECT_EQ(OstatniDzienMiesiaca(c.date.year(), c.date.month()), c.last);
}

INSTANTIATE_TEST_SUITE_P(Calendar, MonthBounds, ::testing::Values(
    MonthCase{QDate(2005, 12, 31), QDate(2005, 12, 1), QDate(2005, 12, 31)},  // December rolls over
    MonthCase{QDate(2024, 2, 10), QDate(2024, 2, 1), QDate(2024, 2, 29)},     // leap year
    MonthCase{QDate(2100, 2, 1), QDate(2100, 2, 1), QDate(2100, 2, 28)},      // century, not leap
    MonthCase{QDate(2000, 2, 29), QDate(2000, 2, 1), QDate(2000, 2, 29)},
    MonthCase{QDate(2013, 4, 30), QDate(2013, 4, 1), QDate(2013, 4, 30)}));

TEST(Calendar, MonthOutOfRangeThrows)
{
    EXPECT_THROW(OstatniDzienMiesiaca(2005, 13), std::invalid_argument);
    EXPECT_THROW(OstatniDzienMiesiaca(2005, 0), std::invalid_argument);
    EXPECT_THROW(PoczatekKwartalu(2005, 13), std::invalid_argument);
    EXPECT_THROW(KoniecKwartalu(2005, 0, true), std::invalid_argument);
}

struct BackCase {
    QDate date;
    int n;
    QDate expected;
};

class MonthsBack : public ::testing::TestWithParam<BackCase> {};

TEST_P(MonthsBack, GoesIntoEarlierYears)
{
    EXPECT_EQ(PoczatekMiesiacaWstecz(GetParam().date, GetParam().n), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Calendar, MonthsBack, ::testing::Values(
    BackCase{QDate(2005, 2, 10), 2, QDate(2004, 12, 1)},
    BackCase{QDate(2005, 2, 10), 14, QDate(2003, 12, 1)},
    BackCase{QDate(2005, 2, 10), 0, QDate(2005, 2, 1)},
    BackCase{QDate(2005, 1, 31), 1, QDate(2004, 12, 1)},
    BackCase{QDate(2005, 12, 31), 24, QDate(2003, 12, 1)}));

TEST(Calendar, YearBoundsAndParts)
{
    const QDate d(2013, 3, 17);
    EXPECT_EQ(PoczatekRoku(d), QDate(2013, 1, 1));
    EXPECT_EQ(KoniecRoku(d), QDate(2013, 12, 31));
    EXPECT_EQ(RokDaty(d), 2013);
    EXPECT_EQ(MiesiacDaty(d), 3);
    EXPECT_EQ(CzescDaty('D', d), 17);
    EXPECT_EQ(CzescDaty('M', d), 3);
    EXPECT_EQ(CzescDaty('R', d), 2013);
    EXPECT_EQ(CzescDaty('X', d), 0);
}

struct MoveCase {
    int n;
    QDate date;
    QDate month;
    QDate quarter;
};

class MoveByOne : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveByOne, MonthAndQuarter)
{
    const auto& c = GetParam();
    EXPECT_EQ(PrzesunMiesiac(c.n, c.date), c.month);
    EXPECT_EQ(PrzesunKwartal(c.n, c.date), c.quarter);
}

INSTANTIATE_TEST_SUITE_P(Calendar, MoveByOne, ::testing::Values(
    MoveCase{-1, QDate(2005, 1, 15), QDate(2004, 12, 1), QDate(2004, 10, 1)},
    MoveCase{+1, QDate(2005, 11, 15), QDate(2005, 12, 1), QDate(2006, 1, 1)},
    MoveCase{+1, QDate(2005, 12, 31), QDate(2006, 1, 1), QDate(2006, 1, 1)},
    MoveCase{-1, QDate(2005, 5, 20), QDate(2005, 4, 1), QDate(2005, 1, 1)},
    MoveCase{+1, QDate(2005, 3, 31), QDate(2005, 4, 1), QDate(2005, 4, 1)}));

TEST(Calendar, MoveByOtherThanOneThrows)
{
    EXPECT_THROW(PrzesunMiesiac(2, QDate(2005, 3, 1)), std::invalid_argument);
    EXPECT_THROW(PrzesunKwartal(0, QDate(2005, 3, 1)), std::invalid_argument);
}

TEST(Calendar, MoveYearsKeepsMonthFromFirstDay)
{
    EXPECT_EQ(PrzesunLata(1, QDate(2004, 2, 29)), QDate(2005, 2, 1));
    EXPECT_EQ(PrzesunLata(-3, QDate(2005, 11, 15)), QDate(2002, 11, 1));
    EXPECT_EQ(PrzesunLata(0, QDate(2005, 11, 15)), QDate(2005, 11, 1));
}

struct QuarterCase {
    int year;
    int month;
    QDate start;
    QDate next;
    QDate eve;
    int number;
};

class CalendarQuarter : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(CalendarQuarter, Bounds)
{
    const auto& c = GetParam();
    EXPECT_EQ(PoczatekKwartalu(c.year, c.month), c.start);
    EXPECT_EQ(KoniecKwartalu(c.year, c.month, false), c.next);
    EXPECT_EQ(KoniecKwartalu(c.year, c.month, true), c.eve);
    EXPECT_EQ(NumerKwartalu(QDate(c.year, c.month, 15)), c.number);
}

// 2004 is an ordinary year for calendar quarters.
INSTANTIATE_TEST_SUITE_P(Calendar, CalendarQuarter, ::testing::Values(
    QuarterCase{2004, 1, QDate(2004, 1, 1), QDate(2004, 4, 1), QDate(2004, 3, 31), 1},
    QuarterCase{2004, 4, QDate(2004, 4, 1), QDate(2004, 7, 1), QDate(2004, 6, 30), 2},
    QuarterCase{2004, 5, QDate(2004, 4, 1), QDate(2004, 7, 1), QDate(2004, 6, 30), 2},
    QuarterCase{2005, 9, QDate(2005, 7, 1), QDate(2005, 10, 1), QDate(2005, 9, 30), 3},
    QuarterCase{2005, 12, QDate(2005, 10, 1), QDate(2006, 1, 1), QDate(2005, 12, 31), 4}));

struct LabelCase {
    QDate date;
    QString prefix;
    QString suffix;
    QString expected;
};

class QuarterLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(QuarterLabel, Text)
{
    const auto& c = GetParam();
    EXPECT_EQ(EtykietaKwartalu(c.date, c.prefix, c.suffix), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Calendar, QuarterLabel, ::testing::Values(
    LabelCase{QDate(2005, 8, 5), "", "", "III"},
    LabelCase{QDate(2005, 2, 5), "", "", "I"},
    LabelCase{QDate(2005, 6, 5), "", "", "II"},
    LabelCase{QDate(2005, 12, 5), "", "", "IV"},
    LabelCase{QDate(2005, 8, 5), "\r\n", ".kw", "\r\n III .kw"},
    LabelCase{QDate(2005, 8, 5), "", ".kw", "III .kw"},
    LabelCase{QDate(2005, 8, 5), "kw.", "", "kw. III"},
    LabelCase{QDate(), "", "", "??"}));

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/sql_literals.h"

#include "separators_guard.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qx;

namespace {

TEST(SqlLiterals, DateIsYyyymmdd)
{
    EXPECT_EQ(DataRRRRMMDD(QDate(2005, 2, 3)), "20050203");
    EXPECT_THROW(DataRRRRMMDD(QDate()), std::invalid_argument);
}

struct LiteralCase {
    const char* typed;
    bool keep;
    const char* expected;
};

class NumberForSql : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(NumberForSql, DefaultSeparators)
{
    EXPECT_EQ(FormatujLiczbeSQL(QString::fromUtf8(GetParam().typed), GetParam().keep),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(SqlLiterals, NumberForSql, ::testing::Values(
    LiteralCase{"", false, "0"},
    LiteralCase{"-", false, "-0"},
    LiteralCase{"1 234 567,89", false, "1234567.89"},
    LiteralCase{"-1 234,5", false, "-1234.5"},
    LiteralCase{"1 234,56", true, "1234,56"},
    LiteralCase{"12", false, "12"},
    LiteralCase{" ", false, "0"},
    LiteralCase{"0,5", false, "0.5"}));

TEST(SqlLiterals, NumberFollowsCurrentSeparators)
{
    SeparatorsGuard guard;
    UstawSeparatorTysiecy(u'.');
    EXPECT_EQ(FormatujLiczbeSQL("1.234.567,5"), "1234567.5");
    // One character for both: it counts as the decimal separator.
    UstawSeparatorTysiecy(u',');
    EXPECT_EQ(FormatujLiczbeSQL("12,5"), "12.5");
    {
        TDecimalDot dot;
        UstawSeparatorTysiecy(u' ');
        EXPECT_EQ(FormatujLiczbeSQL("1 234.5"), "1234.5");
    }
}

TEST(SqlLiterals, NumberThatIsNotANumberNeverReachesSql)
{
    EXPECT_THROW(FormatujLiczbeSQL("1;delete from RV_HISTORIA"), std::invalid_argument);
    EXPECT_THROW(FormatujLiczbeSQL("1,2,3"), std::invalid_argument);
    EXPECT_THROW(FormatujLiczbeSQL("1e5"), std::invalid_argument);
}

TEST(SqlLiterals, Apostrophes)
{
    EXPECT_EQ(ZamienApostrofy("O'Brien's"), "O Brien s");
    EXPECT_EQ(ZamienApostrofy("O'Brien", u'_'), "O_Brien");
}

TEST(SqlLiterals, JoinedList)
{
    EXPECT_EQ(PolaczListe({"1", "2", "3"}, "'"), "'1','2','3'");
    EXPECT_EQ(PolaczListe({"a"}, "\""), "\"a\"");
    EXPECT_EQ(PolaczListe({"1", "2"}, ""), "1,2");
    EXPECT_EQ(PolaczListe({}, "'"), "");
    EXPECT_EQ(PolaczListe({"", "x"}, "'"), "'','x'");
    // An apostrophe inside an entry cannot end the literal.
    EXPECT_EQ(PolaczListe({"O'Brien", "x"}, "'"), "'O''Brien','x'");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/currency.h"
#include "core/common/rounding.h"
#include "printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace qx;

namespace {

Currency c(const char* text)
{
    const auto value = Currency::parse(QString::fromUtf8(text));
    if (!value)
        throw std::runtime_error(std::string("bad test literal ") + text);
    return *value;
}

constexpr std::int64_t MaxRaw = std::numeric_limits<std::int64_t>::max();

TEST(Currency, Construction)
{
    EXPECT_EQ(Currency::fromGrosze(12345).raw(), 1234500);
    EXPECT_EQ(Currency::fromWhole(-7).raw(), -70000);
    EXPECT_EQ(Currency::fromRaw(1).raw(), 1);
    EXPECT_EQ(Currency().raw(), 0);
}

TEST(Currency, SumsAreExactWhereDoubleIsNot)
{
    ASSERT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(c("0.1") + c("0.2"), c("0.3"));

    Currency sum;
    double dsum = 0.0;
    for (int i = 0; i < 1000; ++i) {
        sum += c("0,01");
        dsum += 0.01;
    }
    ASSERT_NE(dsum, 10.0);
    EXPECT_EQ(sum, Currency::fromWhole(10));
    EXPECT_EQ(c("10") - c("0,01") - c("9,99"), Currency());
}

TEST(Currency, LargeValuesKeepEveryDigit)
{
    const Currency big = c("123456789012345.6789");
    EXPECT_EQ(big.toPlainString(), "123456789012345.6789");
    EXPECT_EQ((big + c("0.0001")).toPlainString(), "123456789012345.6790");
    EXPECT_EQ((-big).toPlainString(), "-123456789012345.6789");
    EXPECT_EQ(Currency::fromRaw(MaxRaw).toPlainString(), "922337203685477.5807");
    EXPECT_EQ(Currency::fromRaw(-5).toPlainString(), "-0.0005");
}

TEST(Currency, Comparisons)
{
    EXPECT_LT(c("-0,01"), Currency());
    EXPECT_GT(c("1 000,00"), c("999,9999"));
    EXPECT_EQ(c("1,50"), c("1.5"));
    EXPECT_NE(c("1,5001"), c("1,5"));
}

struct ParseCase {
    const char* text;
    std::optional<std::int64_t> raw;
};

class CurrencyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CurrencyParse, Text)
{
    const auto parsed = Currency::parse(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(parsed.has_value(), GetParam().raw.has_value()) << GetParam().text;
    if (parsed) {
        EXPECT_EQ(parsed->raw(), *GetParam().raw) << GetParam().text;
    }
}

INSTANTIATE_TEST_SUITE_P(Currency, CurrencyParse, ::testing::Values(
    ParseCase{"1 234,56", 12345600},
    ParseCase{"1234.56", 12345600},
    ParseCase{"1\u00A0234\u00A0567,8", 12345678000},
    ParseCase{"-0,5", -5000},
    ParseCase{"+3", 30000},
    ParseCase{"  12 ", 120000},
    ParseCase{",5", 5000},
    ParseCase{"7,", 70000},
    ParseCase{"1,23456", 12346},   // past the fourth decimal: half away from zero
    ParseCase{"1,23454", 12345},
    ParseCase{"-1,23455", -12346},
    ParseCase{"0,00005", 1},
    ParseCase{"", std::nullopt},
    ParseCase{"-", std::nullopt},
    ParseCase{",", std::nullopt},
    ParseCase{"1,2,3", std::nullopt},
    ParseCase{"1.234,56", std::nullopt},
    ParseCase{"12a", std::nullopt},
    ParseCase{"1e5", std::nullopt},
    ParseCase{"1,2 3", std::nullopt},
    ParseCase{"--1", std::nullopt}));

TEST(Currency, FromDoubleRoundsHalfAwayFromZero)
{
    EXPECT_EQ(Currency::fromDouble(2.675).raw(), 26750);  // binary 2.67499999...
    EXPECT_EQ(Currency::fromDouble(1.23456).raw(), 12346);
    EXPECT_EQ(Currency::fromDouble(-1.23456).raw(), -12346);
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 1);
    EXPECT_EQ(Currency::fromDouble(-0.00005).raw(), -1);
    EXPECT_DOUBLE_EQ(c("-1234,5678").toDouble(), -1234.5678);
}

TEST(Currency, ProductWithRateRoundsOnce)
{
    // 0.0101 x 0.495 = 0.0049995: rounded first to 1/10000 it would be
    // 0.0050 and then 0.01; rounded once to grosze it is 0.00.
    EXPECT_EQ(Currency::multiply(c("0.0101"), c("0.495"), c("0.01")), Currency());
    EXPECT_EQ(Zaokraglij(c("0.0101") * c("0.495"), c("0.01")), c("0.01"));

    EXPECT_EQ(c("1234,56") * c("0,23"), c("283,9488"));
    EXPECT_EQ(Currency::multiply(c("1234,56"), c("0,23"), c("0,01")), c("283,95"));
    EXPECT_EQ(Currency::mulDiv(c("1234,56"), Currency::fromWhole(23), Currency::fromWhole(100), c("0,01")),
              c("283,95"));
    EXPECT_EQ(c("100") * c("4,3215"), c("432,15"));
    EXPECT_EQ(c("0,0001") * c("0,5"), c("0,0001"));    // half of the last unit goes away from zero
    EXPECT_EQ(c("-0,0001") * c("0,5"), c("-0,0001"));
    EXPECT_EQ(c("0,0001") * c("0,4999"), Currency());
    EXPECT_EQ(c("12,5") * 3, c("37,5"));
    EXPECT_EQ(-2 * c("12,5"), c("-25"));
}

TEST(Currency, QuotientsRoundHalfAwayFromZero)
{
    EXPECT_EQ(c("10") / 3, c("3,3333"));
    EXPECT_EQ(c("20") / 3, c("6,6667"));
    EXPECT_EQ(c("-20") / 3, c("-6,6667"));
    EXPECT_EQ(c("1") / c("0,03"), c("33,3333"));
    EXPECT_EQ(c("2") / c("-0,03"), c("-66,6667"));
    EXPECT_EQ(Currency::divide(c("100"), c("3"), c("0,01")), c("33,33"));
    EXPECT_EQ(Currency::divide(c("0,05"), c("2"), c("0,01")), c("0,03"));
    // A product far beyond 64 bits stays exact inside the quotient.
    EXPECT_EQ(Currency::mulDiv(c("900000000000"), c("900000"), c("900000")), c("900000000000"));
}

TEST(Currency, OverflowIsNeverSilent)
{
    const Currency max = Currency::fromRaw(MaxRaw);
    EXPECT_THROW(max + Currency::fromRaw(1), std::overflow_error);
    EXPECT_THROW(-max - Currency::fromRaw(1), std::overflow_error);
    EXPECT_THROW(-Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), std::overflow_error);
    EXPECT_THROW(max * 2, std::overflow_error);
    EXPECT_THROW(c("1000000000") * c("1000000000"), std::overflow_error);
    EXPECT_THROW(c("1000000000000") / c("0,0001"), std::overflow_error);
    EXPECT_THROW(Currency::fromWhole(1'000'000'000'000'000), std::overflow_error);
    EXPECT_THROW(Currency::fromGrosze(MaxRaw), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(1e300), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(std::nan("")), std::overflow_error);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(Currency::parse(u"1000000000000000"), std::overflow_error);
    EXPECT_THROW(Currency::parse(u"99999999999999999999999999999999999999999"), std::overflow_error);
    EXPECT_NO_THROW(Currency::parse(u"922337203685477,5807"));
    EXPECT_THROW(Currency::parse(u"922337203685477,5808"), std::overflow_error);
    // Rounded at the top of the range: down stays, up past it throws, on
    // either side of zero.
    EXPECT_EQ(Zaokraglij(max, c("0,01")), Currency::fromRaw(MaxRaw - 7));
    EXPECT_EQ(Zaokraglij(-max, c("0,01")), Currency::fromRaw(-(MaxRaw - 7)));
    EXPECT_THROW(Zaokraglij(max, c("1")), std::overflow_error);
    EXPECT_THROW(Zaokraglij(-max, c("1")), std::overflow_error);
    EXPECT_EQ(Zaokraglij(Currency::fromRaw(MaxRaw - 5807), c("1")), Currency::fromRaw(MaxRaw - 5807));
}

TEST(Currency, DivisionByZeroAndBadStep)
{
    EXPECT_THROW(c("1") / Currency(), std::domain_error);
    EXPECT_THROW(c("1") / 0, std::domain_error);
    EXPECT_THROW(Currency::multiply(c("1"), c("1"), Currency()), std::invalid_argument);
    EXPECT_THROW(Zaokraglij(c("1"), c("-0,01")), std::invalid_argument);
}

struct CurrencyRoundCase {
    const char* value;
    const char* step;
    const char* expected;
};

class CurrencyRounding : public ::testing::TestWithParam<CurrencyRoundCase> {};

TEST_P(CurrencyRounding, HalfAwayFromZero)
{
    EXPECT_EQ(Zaokraglij(c(GetParam().value), c(GetParam().step)), c(GetParam().expected))
        << GetParam().value << " step " << GetParam().step;
}

INSTANTIATE_TEST_SUITE_P(Currency, CurrencyRounding, ::testing::Values(
    CurrencyRoundCase{"0,005", "0,01", "0,01"},
    CurrencyRoundCase{"-0,005", "0,01", "-0,01"},
    CurrencyRoundCase{"1,005", "0,01", "1,01"},
    CurrencyRoundCase{"2,675", "0,01", "2,68"},
    CurrencyRoundCase{"0,0149", "0,01", "0,01"},
    CurrencyRoundCase{"-7,125", "0,01", "-7,13"},
    CurrencyRoundCase{"-7,1249", "0,01", "-7,12"},
    CurrencyRoundCase{"1,995", "0,01", "2"},
    CurrencyRoundCase{"2,5", "1", "3"},
    CurrencyRoundCase{"-2,5", "1", "-3"},
    CurrencyRoundCase{"2,4999", "1", "2"},
    CurrencyRoundCase{"-2,4999", "1", "-2"},
    CurrencyRoundCase{"922337203685477,4999", "1", "922337203685477"}));

// The exact rounding agrees with the double one on every amount of four decimals.
TEST(Currency, RoundingAgreesWithDoubleRounding)
{
    for (std::int64_t raw = -200000; raw <= 200000; raw += 7) {
        const Currency value = Currency::fromRaw(raw);
        for (const char* step : {"0,01", "1"}) {
            const double expected = Zaokraglij(value.toDouble(), c(step).toDouble());
            ASSERT_EQ(Zaokraglij(value, c(step)), Currency::fromDouble(expected))
                << value.toPlainString().toStdString() << " step " << step;
        }
    }
}

} // namespace

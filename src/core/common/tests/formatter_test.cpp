// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/formatter.h"

#include "separators_guard.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qx;

namespace {

Currency cur(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

TEST(Formatter, DefaultSeparatorsArePolish)
{
    EXPECT_EQ(SeparatorDziesietny(), u',');
    EXPECT_EQ(SeparatorTysiecy(), u' ');
}

struct AmountCase {
    const char* value;
    int decimals;
    const char* expected;
};

class AmountText : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountText, Currency)
{
    EXPECT_EQ(FormatujKwote(cur(GetParam().value), GetParam().decimals), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Formatter, AmountText, ::testing::Values(
    AmountCase{"0", 2, "0,00"},
    AmountCase{"5", 2, "5,00"},
    AmountCase{"999,99", 2, "999,99"},
    AmountCase{"1000", 2, "1 000,00"},
    AmountCase{"1234567,891", 2, "1 234 567,89"},
    AmountCase{"-1234567,895", 2, "-1 234 567,90"},   // half away from zero
    AmountCase{"-123456,5", 0, "-123 457"},
    AmountCase{"-0,004", 2, "0,00"},                 // no "-0,00"
    AmountCase{"-0,005", 2, "-0,01"},
    AmountCase{"100000", 0, "100 000"},
    AmountCase{"12,3456", 4, "12,3456"},
    AmountCase{"12,3456", 3, "12,346"},
    AmountCase{"922337203685477,5807", 4, "922 337 203 685 477,5807"},
    AmountCase{"-922337203685477,5807", 4, "-922 337 203 685 477,5807"},
    AmountCase{"-1000", 1, "-1 000,0"},
    AmountCase{"999", 0, "999"},
    AmountCase{"-999,4", 0, "-999"},
    AmountCase{"1000000", 0, "1 000 000"},
    AmountCase{"0,05", 1, "0,1"}));

struct FormatNumberCase {
    double value;
    int decimals;
    const char* expected;
};

class NumberText : public ::testing::TestWithParam<FormatNumberCase> {};

TEST_P(NumberText, Double)
{
    EXPECT_EQ(FormatujLiczbe(GetParam().value, GetParam().decimals), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Formatter, NumberText, ::testing::Values(
    FormatNumberCase{2.675, 2, "2,68"},
    FormatNumberCase{1.005, 2, "1,01"},
    FormatNumberCase{-7.125, 2, "-7,13"},
    FormatNumberCase{1234567.891, 2, "1 234 567,89"},
    FormatNumberCase{-0.001, 2, "0,00"},
    FormatNumberCase{2.5, 0, "3"},
    FormatNumberCase{-1234.5, 0, "-1 235"},
    FormatNumberCase{0.1 + 0.2, 1, "0,3"},
    FormatNumberCase{12345.6789, 4, "12 345,6789"}));

TEST(Formatter, BadDecimalCountThrows)
{
    EXPECT_THROW(FormatujKwote(cur("1"), 5), std::invalid_argument);
    EXPECT_THROW(FormatujLiczbe(1.0, -1), std::invalid_argument);
}

TEST(Formatter, UsesCurrentSeparators)
{
    SeparatorsGuard guard;
    UstawSeparatorDziesietny(u'.');
    UstawSeparatorTysiecy(u',');
    EXPECT_EQ(FormatujKwote(cur("1234567,5"), 2), "1,234,567.50");
    UstawSeparatorTysiecy(QChar());
    EXPECT_EQ(FormatujKwote(cur("-1234567,5"), 2), "-1234567.50");
    EXPECT_EQ(FormatujKwote(cur("1234567,5"), 0), "1234568");
    UstawSeparatorTysiecy(u',');
    EXPECT_EQ(ParsujKwote(u"1,234,567.50"), cur("1234567,5"));
}

TEST(Formatter, ParsesTypedNumbers)
{
    EXPECT_EQ(ParsujKwote(u"1 234,56"), cur("1234,56"));
    EXPECT_EQ(ParsujKwote(u"1234.56"), cur("1234,56"));
    EXPECT_EQ(ParsujKwote(u" -12 "), cur("-12"));
    EXPECT_EQ(ParsujKwote(u"12,3x"), std::nullopt);
    EXPECT_EQ(ParsujKwote(u""), std::nullopt);

    EXPECT_DOUBLE_EQ(*ParsujLiczbe(u"1 234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(*ParsujLiczbe(u"-0.25"), -0.25);
    EXPECT_EQ(ParsujLiczbe(u"1e5"), std::nullopt);
    EXPECT_EQ(ParsujLiczbe(u"inf"), std::nullopt);
    EXPECT_EQ(ParsujLiczbe(u"1,2,3"), std::nullopt);
    EXPECT_EQ(ParsujLiczbe(u"-"), std::nullopt);
}

// The bound holds both ways to the grosz; a number past Currency's range is
// refused, not thrown; a text that is no number passes (it reads as 0).
TEST(Formatter, TypedAmountsStayWithinTheBound)
{
    const std::pair<const char16_t*, bool> przypadki[] = {
        {u"99 999 999,99", true},   {u"-99999999.99", true},  {u"99999999,991", false},
        {u"100 000 000", false},    {u"-100000000", false},   {u"99999999999999999999999", false},
        {u"", true},                {u"12,3x", true},
    };
    for (const auto& [tekst, wGranicy] : przypadki)
        EXPECT_EQ(TekstKwotyWGranicy(tekst), wGranicy) << QString::fromUtf16(tekst).toStdString();
    EXPECT_EQ(NajwiekszaKwota, cur("99999999,99"));
}

TEST(Formatter, AmountTextRoundTrips)
{
    for (const char* text : {"0", "0,01", "-0,01", "999,99", "1000", "-1234567,89", "922337203685477,58"}) {
        const Currency value = cur(text);
        EXPECT_EQ(ParsujKwote(FormatujKwote(value, 2)), value) << text;
    }
    for (const double value : {0.5, -1234.56, 987654321.12}) {
        EXPECT_DOUBLE_EQ(*ParsujLiczbe(FormatujLiczbe(value, 2)), value);
    }
}

struct DateCase {
    QDate date;
    const char* pattern;
    const char* expected;
};

class DateText : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateText, Pattern)
{
    EXPECT_EQ(FormatujDate(GetParam().date, QString::fromUtf8(GetParam().pattern)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Formatter, DateText, ::testing::Values(
    DateCase{QDate(2013, 3, 5), "yyyy-MM-dd", "2013-03-05"},
    DateCase{QDate(2013, 3, 5), "dd.MM.yyyy", "05.03.2013"},
    DateCase{QDate(2013, 3, 5), "d.M.yy", "5.3.13"},
    DateCase{QDate(2013, 3, 5), "MMMM yyyy", "marzec 2013"},
    DateCase{QDate(2013, 10, 5), "d MMMM", "5 październik"},
    DateCase{QDate(2013, 3, 5), "'dnia' d", "dnia 5"},
    DateCase{QDate(2013, 3, 5), "yyyyMMdd", "20130305"},
    DateCase{QDate(987, 1, 2), "yyyy-MM-dd", "0987-01-02"}));

TEST(Formatter, DefaultDatePatternAndInvalidDate)
{
    EXPECT_EQ(FormatujDate(QDate(2024, 12, 31)), "2024-12-31");
    EXPECT_EQ(FormatujDate(QDate()), "");
}

TEST(Formatter, MonthYearUsesNominativeLowerCaseNames)
{
    const char* names[] = {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec",
                           "lipiec", "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(NazwaMiesiaca(month), QString::fromUtf8(names[month - 1]));
        EXPECT_EQ(MiesiacRok(2013, month), QString::fromUtf8(names[month - 1]) + " 2013");
    }
    EXPECT_EQ(MiesiacRok(QDate(2013, 3, 31)), "marzec 2013");
    EXPECT_EQ(NazwaMiesiaca(0), "");
    EXPECT_EQ(NazwaMiesiaca(13), "");
    EXPECT_THROW(MiesiacRok(2013, 13), std::invalid_argument);
}

TEST(Formatter, DecimalDotNestsAndRestores)
{
    SeparatorsGuard guard;
    ASSERT_EQ(SeparatorDziesietny(), u',');
    {
        TDecimalDot outer;
        EXPECT_EQ(SeparatorDziesietny(), u'.');
        EXPECT_EQ(FormatujKwote(cur("1,5")), "1.50");
        UstawSeparatorDziesietny(u';');
        {
            TDecimalDot inner;
            EXPECT_EQ(SeparatorDziesietny(), u'.');
        }
        EXPECT_EQ(SeparatorDziesietny(), u';');  // the inner one puts back what it found
    }
    EXPECT_EQ(SeparatorDziesietny(), u',');
    EXPECT_EQ(SeparatorTysiecy(), u' ');
}

TEST(Formatter, DecimalDotRestoresWhenExceptionLeaves)
{
    SeparatorsGuard guard;
    try {
        TDecimalDot dot;
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(SeparatorDziesietny(), u',');
}

} // namespace

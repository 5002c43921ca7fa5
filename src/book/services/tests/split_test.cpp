// SPDX-License-Identifier: GPL-3.0-or-later
// The split of an amount by a percent to the grosz, and the transfer bit an
// entry asks of its register.
#include "book/services/entry_services.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace {

// Only for literals known to parse: the result of parse is dereferenced at once, so percents as
// well as amounts go through it as Currency values.
Currency kwota(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

TEST(PodzielKwotyProcentowo, PartsToTheGrosz)
{
    // The expected first part is the exact share with a half grosz moved up towards plus infinity,
    // and the second is what remains. 0.05 at 30 percent: 70 percent is 0.035, so 0.04 comes first
    // and 0.01 is left. For -100.01 at 50 the half of -50.005 goes up to -50.00.
    struct {
        const char* netto;
        const char* procent;
        const char* pierwsza;
        const char* druga;
    } przypadki[] = {
        {"100.01", "50", "50.01", "50.00"},   // the odd grosz of a positive amount stays first
        {"-100.01", "50", "-50.00", "-50.01"},   // of a negative one second
        {"100.00", "30", "70.00", "30.00"},
        {"100.00", "70", "30.00", "70.00"},
        {"100.00", "100", "0.00", "100.00"},
        {"100.00", "0", "100.00", "0.00"},
        {"0.01", "50", "0.01", "0.00"},
        {"-0.01", "50", "0.00", "-0.01"},
        {"0.05", "30", "0.04", "0.01"},
        {"100.00", "33.33", "66.67", "33.33"},
        {"1234567.89", "50", "617283.95", "617283.94"},
    };
    for (const auto& p : przypadki) {
        Currency n1, n2;
        PodzielKwotyProcentowo(n1, nullptr, n2, kwota(p.netto), Currency(), kwota(p.procent), nullptr, 1);
        EXPECT_EQ(n1, kwota(p.pierwsza)) << p.netto << " at " << p.procent;
        EXPECT_EQ(n2, kwota(p.druga)) << p.netto << " at " << p.procent;
    }
}

TEST(PodzielKwotyProcentowo, VatSplitOnlyWithBothOutputs)
{
    Currency n1, n2;
    // Both start at 9.99, a value that the split of 23.01 can't give, so an output left alone can
    // be told from a written one. Half of 23.01 is 11.505, hence 11.51 and 11.50.
    Currency v1 = kwota("9.99"), v2 = kwota("9.99");
    PodzielKwotyProcentowo(n1, &v1, n2, kwota("100.01"), kwota("23.01"), kwota("50"), &v2, 1);
    EXPECT_EQ(n1, kwota("50.01"));
    EXPECT_EQ(n2, kwota("50.00"));
    EXPECT_EQ(v1, kwota("11.51"));
    EXPECT_EQ(v2, kwota("11.50"));

    // One VAT output absent: only the net parts change.
    v1 = kwota("9.99");
    PodzielKwotyProcentowo(n1, &v1, n2, kwota("-100.01"), kwota("23.01"), kwota("50"), nullptr, 1);
    EXPECT_EQ(n1, kwota("-50.00"));
    EXPECT_EQ(n2, kwota("-50.01"));
    EXPECT_EQ(v1, kwota("9.99"));
}

TEST(PodzielKwotyProcentowo, PartsAlwaysAddUpToTheAmount)
{
    const char* procenty[] = {"0", "1", "12.5", "23", "30", "33.33", "50", "60", "70", "99.99", "100"};
    // The odd step alternates odd and even amounts on both sides of zero, so halves that don't
    // divide evenly come up with either sign.
    for (qint64 grosze = -2003; grosze <= 2003; grosze += 7) {
        const Currency n = Currency::fromGrosze(grosze);
        for (const char* p : procenty) {
            Currency n1, n2;
            PodzielKwotyProcentowo(n1, nullptr, n2, n, Currency(), kwota(p), nullptr, 1);
            ASSERT_EQ(n1 + n2, n) << grosze << " at " << p;
            // Raw units are 1/10000, so a whole grosz is 100 of them; a part that kept a fraction
            // of a grosz would leave a remainder here even if the sum still agreed.
            ASSERT_EQ(n1.raw() % 100, 0) << grosze << " at " << p;
            ASSERT_EQ(n2.raw() % 100, 0) << grosze << " at " << p;
        }
    }
}

TEST(WartoscPrzeniesieniaZapisu, ByKindOfRecordsAndColumn)
{
    // The same column can count under one kind of records and not another: column 7 gives 1 for
    // kind 1, but 0 for the unknown kinds 0 and -1.
    struct {
        int rodzaj, kolumna, wynik;
    } przypadki[] = {
        {1, 7, 1}, {1, 8, 1}, {1, 10, 2}, {1, 11, 4}, {1, 13, 4}, {1, 14, 4}, {1, 9, 0}, {1, 16, 0},
        {2, 1, 1}, {2, 2, 4}, {3, 5, 1}, {0, 7, 0}, {-1, 7, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WartoscPrzeniesieniaZapisu(p.rodzaj, p.kolumna), p.wynik) << p.rodzaj << "/" << p.kolumna;
}

TEST(SqlRejestrowVATDlaZapisu, ValuesAreBoundNeverPasted)
{
    // The list text must come out as three separate numbers, 1, 4 and 5, with the space after the
    // comma ignored.
    const ZapytanieSQL z = SqlRejestrowVATDlaZapisu(4711, 1, QStringLiteral("1, 4,5"), 2, 7, 0, 1);
    EXPECT_FALSE(z.Tekst.contains(QStringLiteral("4711")));
    EXPECT_EQ(z.Parametry.positional, (QVariantList{4711, 2, 1, 1, 4, 5, 1}));
    // A list item that isn't a number has to stop the building of the query with an exception.
    EXPECT_THROW(SqlRejestrowVATDlaZapisu(1, 1, QStringLiteral("1) OR (1=1"), 1, 7, 0, 0), std::invalid_argument);
}

} // namespace
} // namespace qx::book

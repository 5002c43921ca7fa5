// SPDX-License-Identifier: GPL-3.0-or-later
// The month/year choice around the 2014-01-01 bound: list mode before it,
// classic mode from it on, and what PobierzDate gives in each.
#include "framework/frames/month_year.h"
#include <gtest/gtest.h>

namespace qx {
namespace {

QStringList teksty(const WyborMiesiacaRoku& w)
{
    QStringList t;
    for (const auto& p : w.Pozycje())
        t.append(p.tekst);
    return t;
}

TEST(MonthYearChoice, NewChoiceIsClassicWithTheMonthNamesAndNoMonth)
{
    WyborMiesiacaRoku w;
    EXPECT_FALSE(w.TrybListy());
    ASSERT_EQ(w.Pozycje().size(), 12);
    EXPECT_EQ(w.Pozycje().front().tekst, QStringLiteral("styczeń"));
    EXPECT_EQ(w.Pozycje().back().tekst, QStringLiteral("grudzień"));
    EXPECT_EQ(w.Rok(), 2014);
    EXPECT_FALSE(w.PobierzDate().isValid());
    // A zero reference date on a new frame changes nothing.
    w.UstawDateOdniesienia(QDate());
    EXPECT_FALSE(w.TrybListy());
}

struct Odniesienie {
    QDate data;
    bool lista;
    QStringList pozycje;   // list mode only
    QDate pierwsza;
};

class ReferenceDates : public ::testing::TestWithParam<Odniesienie> {};

TEST_P(ReferenceDates, ModeAndItemsFollowTheReferenceDate)
{
    const Odniesienie& o = GetParam();
    WyborMiesiacaRoku w;
    w.UstawDateOdniesienia(o.data);
    EXPECT_EQ(w.TrybListy(), o.lista);
    if (o.lista) {
        EXPECT_EQ(teksty(w), o.pozycje);
        EXPECT_EQ(w.Indeks(), 0);
        EXPECT_TRUE(w.MiesiacWidoczny());
        EXPECT_FALSE(w.PoleWyboruWidoczne());
        EXPECT_FALSE(w.RokWidoczny());
        EXPECT_EQ(w.SzerokoscMiesiaca(), 150);
        // List mode gives the selected item whatever the hidden box says.
        EXPECT_EQ(w.PobierzDate(), o.pierwsza);
    } else {
        EXPECT_EQ(w.Pozycje().size(), 12);
        EXPECT_EQ(w.Indeks(), o.data.month() - 1);
        EXPECT_EQ(w.Rok(), o.data.year());
        EXPECT_TRUE(w.PoleWyboruWidoczne());
        EXPECT_FALSE(w.MiesiacWidoczny());
        EXPECT_EQ(w.SzerokoscMiesiaca(), 87);
        // Unticked: no month, whatever the combo shows.
        EXPECT_FALSE(w.PobierzDate().isValid());
        w.UstawOkreslony(true);
        EXPECT_TRUE(w.RokWidoczny());
        EXPECT_EQ(w.PobierzDate(), o.pierwsza);
        EXPECT_EQ(w.WybranyMiesiac, o.pierwsza);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bound, ReferenceDates,
    ::testing::Values(
        Odniesienie{QDate(2013, 12, 15), true,
                    {QStringLiteral("grudzień 2013"), QStringLiteral("styczeń 2014"), QStringLiteral("luty 2014")},
                    QDate(2013, 12, 1)},
        Odniesienie{QDate(2013, 12, 31), true,
                    {QStringLiteral("grudzień 2013"), QStringLiteral("styczeń 2014"), QStringLiteral("luty 2014")},
                    QDate(2013, 12, 1)},
        Odniesienie{QDate(2013, 11, 30), true,
                    {QStringLiteral("listopad 2013"), QStringLiteral("grudzień 2013"), QStringLiteral("styczeń 2014")},
                    QDate(2013, 11, 1)},
        Odniesienie{QDate(2014, 1, 1), false, {}, QDate(2014, 1, 1)},
        Odniesienie{QDate(2026, 7, 19), false, {}, QDate(2026, 7, 1)}));

TEST(MonthYearChoice, ZeroReferenceAfterAnotherIsListModeFromDecember1899)
{
    WyborMiesiacaRoku w;
    w.UstawDateOdniesienia(QDate(2020, 5, 5));
    w.UstawDateOdniesienia(QDate());
    EXPECT_TRUE(w.TrybListy());
    EXPECT_EQ(teksty(w), (QStringList{QStringLiteral("grudzień 1899"), QStringLiteral("styczeń 1900"),
                                      QStringLiteral("luty 1900")}));
    EXPECT_EQ(w.PobierzDate(), QDate(1899, 12, 1));
}

TEST(MonthYearChoice, SetDateInListModeSelectsItsItemOrKeepsTheSelection)
{
    WyborMiesiacaRoku w;
    w.UstawDateOdniesienia(QDate(2013, 12, 15));
    w.UstawDate(QDate(2014, 2, 20));
    EXPECT_EQ(w.Indeks(), 2);
    EXPECT_EQ(w.PobierzDate(), QDate(2014, 2, 1));
    // A month that is not in the list leaves the selection as it was.
    w.UstawDate(QDate(2014, 6, 1));
    EXPECT_EQ(w.Indeks(), 2);
    EXPECT_EQ(w.PobierzDate(), QDate(2014, 2, 1));
}

TEST(MonthYearChoice, SetDateInClassicModeShowsTheMonthWithoutTicking)
{
    WyborMiesiacaRoku w;
    w.UstawDateOdniesienia(QDate(2015, 3, 10));
    w.UstawDate(QDate(2016, 9, 30));
    EXPECT_EQ(w.Indeks(), 8);
    EXPECT_EQ(w.Rok(), 2016);
    EXPECT_FALSE(w.Okreslony());
    EXPECT_FALSE(w.PobierzDate().isValid());
    w.UstawOkreslony(true);
    EXPECT_EQ(w.PobierzDate(), QDate(2016, 9, 1));
    // The user picks another month and types another year.
    w.UstawIndeks(0);
    w.UstawRok(2099);
    EXPECT_EQ(w.PobierzDate(), QDate(2099, 1, 1));
}

TEST(MonthYearChoice, ZeroDateUnticksTheBox)
{
    WyborMiesiacaRoku w;
    w.UstawDateOdniesienia(QDate(2015, 3, 10));
    w.UstawDate(QDate(2015, 4, 1));
    w.UstawOkreslony(true);
    w.UstawDate(QDate());
    EXPECT_FALSE(w.Okreslony());
    EXPECT_FALSE(w.MiesiacWidoczny());
    EXPECT_FALSE(w.WybranyMiesiac.isValid());
    EXPECT_FALSE(w.PobierzDate().isValid());
}

TEST(MonthYearChoice, NewReferenceDateReplacesTheSelection)
{
    WyborMiesiacaRoku w;
    w.UstawDateOdniesienia(QDate(2013, 10, 2));
    w.UstawIndeks(2);
    w.UstawDateOdniesienia(QDate(2013, 10, 2));   // the same date rebuilds too
    EXPECT_EQ(w.Indeks(), 0);
    w.UstawDateOdniesienia(QDate(2014, 8, 2));
    EXPECT_FALSE(w.TrybListy());
    EXPECT_EQ(w.Indeks(), 7);
    EXPECT_EQ(w.Rok(), 2014);
}

// Ticked before the switch to list mode, the box stays hidden and the list
// stays on screen when a zero month unticks it.
TEST(MonthYearChoice, UntickingInListModeKeepsTheListShown)
{
    WyborMiesiacaRoku w;
    w.UstawDateOdniesienia(QDate(2015, 3, 10));
    w.UstawOkreslony(true);
    w.UstawDate(QDate(2015, 3, 1));
    w.UstawDateOdniesienia(QDate(2013, 3, 10));
    w.UstawDate(QDate());
    EXPECT_TRUE(w.MiesiacWidoczny());
    EXPECT_FALSE(w.RokWidoczny());
    EXPECT_EQ(w.PobierzDate(), QDate(2013, 3, 1));
}

} // namespace
} // namespace qx

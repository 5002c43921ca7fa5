// SPDX-License-Identifier: GPL-3.0-or-later
// The retail split in whole grosze: the floor rule (a fraction below 0.51
// grosz drops, from 0.51 it rounds up, negatives alike), the residue on
// the first group with a positive gross, the divisors by year, and the
// result text word for word.
#include "vat/statements/retail_split.h"
#include <gtest/gtest.h>

namespace retail_split_test {

using qx::Currency;
namespace v = qx::vat;

// The parse result is dereferenced without a check, so each literal handed in must be a valid
// amount. Both short forms such as "0" and full ones such as "1230.00" are used below.
Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// Gross purchases by group, all as net (VAT 0) unless given.
v::TZakupyDetalu zakupy(std::initializer_list<std::pair<int, const char*>> netto,
                        std::initializer_list<std::pair<int, const char*>> vat = {})
{
    // Groups not listed keep their default value. The index follows the rows of the printed table:
    // 0 is 23 %, 1 is 12 %, 2 is 8 %, 3 is 5 %, 4 is 0 %, 5 is ZW and 6 is NP.
    v::TZakupyDetalu z;
    for (const auto& [g, k] : netto)
        z.Netto[g] = zl(k);
    for (const auto& [g, k] : vat)
        z.Vat[g] = zl(k);
    return z;
}

// One split: the purchases that set the proportions, the gross amount to divide, the switch
// between the divisors of 2011 and the older ones, and the expected gross and net of each group in
// index order.
struct PrzypadekPodzialu {
    const char* nazwa;
    v::TZakupyDetalu zakupy;
    const char* kwota;
    bool od2011;
    std::array<const char*, 7> brutto;
    std::array<const char*, 7> netto;
};

TEST(RetailSplit, GrossAndNetFollowTheFloorRuleAndTheResidueGoesToTheFirstPositiveGroup)
{
    // In the 0.03 case both groups have a gross of 123.00, so each is due 0.015. Half a grosz
    // drops, which leaves 0.01 + 0.01, and the missing 0.01 goes to group 0. The nets are then
    // taken from the corrected gross: 0.02 / 1.23 = 0.01626 rounds up to 0.02, and 0.01 / 1.08 =
    // 0.00926 rounds up to 0.01. In the negative case the two parts add up to -24.70, one grosz
    // away from the amount, because no group can take the residue.
    const PrzypadekPodzialu cases[] = {
        {"23 % only", zakupy({{0, "1000.00"}}, {{0, "230.00"}}), "1230.00", true,
         {"1230.00", "0", "0", "0", "0", "0", "0"}, {"1000.00", "0", "0", "0", "0", "0", "0"}},
        {"equal 23 % and 8 %: 0.01 each, the residue to 23 %", zakupy({{0, "100.00"}, {2, "113.89"}}, {{0, "23.00"}, {2, "9.11"}}),
         "0.03", true, {"0.02", "0", "0.01", "0", "0", "0", "0"}, {"0.02", "0", "0.01", "0", "0", "0", "0"}},
        {"exempt only", zakupy({{5, "40.00"}}), "500.00", true, {"0", "0", "0", "0", "0", "500.00", "0"},
         {"0", "0", "0", "0", "0", "500.00", "0"}},
        // 1:1 of 24.69: 12.345 each drops to 12.34; the residue lifts 23 %.
        {"half a grosz drops", zakupy({{0, "10.00"}, {5, "10.00"}}), "24.69", true,
         {"12.35", "0", "0", "0", "0", "12.34", "0"}, {"10.04", "0", "0", "0", "0", "12.34", "0"}},
        // 2:3 of 30.86: 12.344 drops, 18.516 rounds up; the sum is whole.
        {"six tenths of a grosz rounds up", zakupy({{0, "20.00"}, {5, "30.00"}}), "30.86", true,
         {"12.34", "0", "0", "0", "0", "18.52", "0"}, {"10.03", "0", "0", "0", "0", "18.52", "0"}},
        // 1:99 of 0.49: 0.0049 drops, 0.4851 rounds up (0.51 of a grosz).
        {"0.51 of a grosz rounds up", zakupy({{0, "1.00"}, {5, "99.00"}}), "0.49", true,
         {"0", "0", "0", "0", "0", "0.49", "0"}, {"0", "0", "0", "0", "0", "0.49", "0"}},
        // -12.345 floors to -12.35; no group is positive, so no residue.
        {"negative amounts floor too", zakupy({{0, "10.00"}, {5, "10.00"}}), "-24.69", true,
         {"-12.35", "0", "0", "0", "0", "-12.35", "0"}, {"-10.04", "0", "0", "0", "0", "-12.35", "0"}},
        {"no purchases: nothing is placed", zakupy({}), "100.00", true, {"0", "0", "0", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "0"}},
        // 1.00 / 1.23 = 0.813 drops to 0.81; / 1.22 = 0.8197 rounds up to 0.82.
        {"divisor from 2011", zakupy({{0, "5.00"}}), "1.00", true, {"1.00", "0", "0", "0", "0", "0", "0"},
         {"0.81", "0", "0", "0", "0", "0", "0"}},
        {"divisor before 2011", zakupy({{0, "5.00"}}), "1.00", false, {"1.00", "0", "0", "0", "0", "0", "0"},
         {"0.82", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        const v::TPodzialDetalu p = v::PodzielDetal(zl(c.kwota), c.zakupy, c.od2011);
        for (int i = 0; i < v::LiczbaGrupDetalu; ++i) {
            EXPECT_EQ(p.Brutto[i], zl(c.brutto[i])) << c.nazwa << " gross " << i;
            EXPECT_EQ(p.Netto[i], zl(c.netto[i])) << c.nazwa << " net " << i;
            // VAT is the difference of the two rounded amounts and has no rounding of its own, so
            // gross = net + VAT holds to the grosz in each group.
            EXPECT_EQ(p.Vat(i), zl(c.brutto[i]) - zl(c.netto[i])) << c.nazwa << " VAT " << i;
        }
    }
}

TEST(RetailSplit, TheEightAndFivePercentGroupsUseTheirDivisors)
{
    // 1.08 at 8 % gives 1.00 net; 1.05 at 5 % gives 1.00; before 2011 the
    // same gross over 1.07 and 1.03.
    const v::TZakupyDetalu z = zakupy({{2, "10.00"}, {3, "10.00"}});
    // Equal purchases give each group 1.065. Groups 0 and 1 have no purchases, so the first
    // positive gross, and with it the residue, belongs to the 8 % group.
    const v::TPodzialDetalu p = v::PodzielDetal(zl("2.13"), z, true);
    EXPECT_EQ(p.Brutto[2], zl("1.07"));   // 1.065 drops to 1.06, the residue lifts it
    EXPECT_EQ(p.Brutto[3], zl("1.06"));
    EXPECT_EQ(p.Netto[2], zl("0.99"));    // 1.07 / 1.08 = 0.9907
    EXPECT_EQ(p.Netto[3], zl("1.01"));    // 1.06 / 1.05 = 1.0095 rounds up
    // The flag changes the divisors and not the proportions, so these nets come from the same 1.07
    // and 1.06 as above.
    const v::TPodzialDetalu q = v::PodzielDetal(zl("2.13"), z, false);
    EXPECT_EQ(q.Netto[2], zl("1.00"));    // 1.07 / 1.07
    EXPECT_EQ(q.Netto[3], zl("1.03"));    // 1.06 / 1.03 = 1.0291 rounds up
}

TEST(RetailSplit, SharesAreExactToSixDecimals)
{
    // Shares are integers in millionths of a percent: 33'333'333 stands for 33.333333 %. With
    // purchases of 1:2 the two rounded shares still add up to exactly 100'000'000.
    const v::TPodzialDetalu p = v::PodzielDetal(zl("1.00"), zakupy({{0, "1.00"}, {1, "2.00"}}), true);
    EXPECT_EQ(p.UdzialProcent[0], 33'333'333);   // 33.3333333...
    EXPECT_EQ(p.UdzialProcent[1], 66'666'667);   // 66.6666666... half away up
    EXPECT_EQ(p.UdzialProcent[2], 0);
}

TEST(RetailSplit, ThePeriodIsTheQuarterOrTheMonth)
{
    // The quarter is found from a month in its middle, so the start has to move back to April and
    // the end forward to the last day of June.
    const v::TOkresDetalu k = v::OkresDetalu(QDate(2011, 5, 1), true);
    EXPECT_EQ(k.Od, QDate(2011, 4, 1));
    EXPECT_EQ(k.Do, QDate(2011, 6, 30));
    EXPECT_TRUE(k.Kwartalny);
    // February of a leap year: the month's end has to come from the calendar, the 29th here.
    const v::TOkresDetalu m = v::OkresDetalu(QDate(2012, 2, 1), false);
    EXPECT_EQ(m.Od, QDate(2012, 2, 1));
    EXPECT_EQ(m.Do, QDate(2012, 2, 29));
    EXPECT_EQ(v::OpisDetalu(QDate(2011, 5, 1)), QStringLiteral("Sprzedaż nieudokumentowana za maj 2011"));
}

// Puts the weight of a line in front of its text, "*" for bold and a space for normal, so one
// string comparison covers both. The first character of each expected line below is this mark and
// not part of the printed text.
QStringList tekst(const QList<v::LiniaWydruku>& linie)
{
    QStringList t;
    for (const auto& l : linie)
        t << (l.Pogrubiona ? QStringLiteral("*") : QStringLiteral(" ")) + l.Tekst;
    return t;
}

TEST(RetailSplit, TheResultTextIsTheGoldenOne)
{
    // Both groups have a gross of 1230.00, one as 1000.00 + 230.00 and the other with no VAT, so
    // each has a share of 50 %. The sale of 1230.00 then splits into 615.00 each, and 615.00 /
    // 1.23 = 500.00 leaves 115.00 of VAT.
    const v::TZakupyDetalu z = zakupy({{0, "1000.00"}, {5, "1230.00"}}, {{0, "230.00"}});
    const v::TPodzialDetalu p = v::PodzielDetal(zl("1230.00"), z, true);
    // The asterisk is the bold mark; the space after it belongs to the line, ahead of the 56
    // equals signs.
    const QString sep = QStringLiteral("* ") + QString(56, u'=');
    // The tail of a row without purchases: share, gross, net and VAT. Such groups are still
    // printed, in both tables.
    const QString zero = QStringLiteral("    0,000000        0,00        0,00        0,00");
    // The mark and the indent are separate things: the headings carry a space after the asterisk,
    // while the closing notes are bold and start at the margin.
    const QStringList oczekiwane{
        QStringLiteral("* Alfa Sp. z o.o."),
        QStringLiteral("* 2 kw. 2011"),
        QStringLiteral(" "),
        QStringLiteral("  KSIĘGOWANIE SPRZEDAŻY DETALICZNEJ VAT"),
        QStringLiteral("  NA PODSTAWIE ZAKUPÓW"),
        QStringLiteral(" "),
        QStringLiteral("* ZAKUPY"),
        QStringLiteral("  stawka    udział %    brutto       netto    VAT naliczony"),
        sep,
        QStringLiteral("   23 %     50,000000    1 230,00    1 000,00      230,00"),
        QStringLiteral("   12 %  ") + zero,
        QStringLiteral("    8 %  ") + zero,
        QStringLiteral("    5 %  ") + zero,
        QStringLiteral("    0 %  ") + zero,
        QStringLiteral("   ZW       50,000000    1 230,00    1 230,00        0,00"),
        QStringLiteral("   NP    ") + zero,
        sep,
        QStringLiteral("              RAZEM :    2 460,00    2 230,00      230,00"),
        sep,
        QStringLiteral(" "),
        QStringLiteral("* SPRZEDAŻ"),
        QStringLiteral("  stawka    udział %    brutto       netto    VAT należny"),
        sep,
        QStringLiteral("   23 %     50,000000      615,00      500,00      115,00"),
        QStringLiteral("   12 %  ") + zero,
        QStringLiteral("    8 %  ") + zero,
        QStringLiteral("    5 %  ") + zero,
        QStringLiteral("    0 %  ") + zero,
        QStringLiteral("   ZW       50,000000      615,00      615,00        0,00"),
        QStringLiteral("   NP    ") + zero,
        sep,
        QStringLiteral("              RAZEM :    1 230,00    1 115,00      115,00"),
        sep,
        QStringLiteral("*"),
        QStringLiteral("*Uwagi:"),
        QStringLiteral("*1. Stawki 3% i 6% uwzględniono łącznie"),
        QStringLiteral("*2. W przypadku korekt w stawkach sprzed 1 stycznia 2011 "),
        QStringLiteral("*   dokonano następującego pogrupowania stawek:"),
        QStringLiteral("*   - 22% .... ujęto w stawce 23%"),
        QStringLiteral("*   -  7% .... ujęto w stawce  8%"),
        QStringLiteral("*   -  3% .... ujęto w stawce  5%"),
    };
    const QStringList wynik = tekst(v::WynikDetalu(QStringLiteral("Alfa Sp. z o.o."), QDate(2011, 5, 1),
                                                   v::OkresDetalu(QDate(2011, 5, 1), true), z, p));
    // The sizes must agree before the loop, which indexes both lists by the same counter. On a
    // mismatch the whole text is printed to show where a line was added or lost.
    ASSERT_EQ(wynik.size(), oczekiwane.size()) << wynik.join(u'\n').toStdString();
    for (int i = 0; i < wynik.size(); ++i)
        EXPECT_EQ(wynik[i].toStdString(), oczekiwane[i].toStdString()) << "line " << i;
}

TEST(RetailSplit, TheMonthAndTheOlderNotesFollowTheWorkingMonth)
{
    const v::TZakupyDetalu z = zakupy({{0, "100.00"}});
    const v::TPodzialDetalu p = v::PodzielDetal(zl("10.00"), z, false);
    // The rows are picked by position: 1 is the period, 9 the first rate row and 11 the third. For
    // a month in 2010 these rates are labelled 22 % and 7 %, and the period line names the month
    // instead of a quarter.
    const auto maj2010 = v::WynikDetalu(QStringLiteral("A"), QDate(2010, 5, 1), v::OkresDetalu(QDate(2010, 5, 1), false), z, p);
    EXPECT_EQ(maj2010[1].Tekst, QStringLiteral(" maj 2010"));
    EXPECT_EQ(maj2010[9].Tekst.left(8), QStringLiteral("  22 %  "));
    EXPECT_EQ(maj2010[11].Tekst.left(8), QStringLiteral("   7 %  "));
    EXPECT_EQ(maj2010.last().Tekst, QStringLiteral(" Uwaga: stawki 3% i 6% uwzględniono łącznie"));
    // The purchases and the split are the same objects as for 2010, so the change of the note from
    // 6 % to 5 % comes from the dates alone.
    const auto kwiecien2008 =
        v::WynikDetalu(QStringLiteral("A"), QDate(2008, 4, 1), v::OkresDetalu(QDate(2008, 4, 1), false), z, p);
    EXPECT_EQ(kwiecien2008.last().Tekst, QStringLiteral(" Uwaga: stawki 3% i 5% uwzględniono łącznie"));
    EXPECT_TRUE(kwiecien2008.last().Pogrubiona);
}

} // namespace retail_split_test

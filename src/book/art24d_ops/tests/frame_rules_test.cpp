// SPDX-License-Identifier: GPL-3.0-or-later
// The operations frame's rules: the update line by the days between, the
// highlighted amounts to the grosz and the remarks about the deadlines.
#include "book/art24d_ops/frame_rules.h"
#include "book/art24d_ops/operations_list.h"
#include <gtest/gtest.h>

namespace qx::book::frame_rules_test {
namespace {

// Only for literals that Currency::parse accepts, since the result is dereferenced without a
// check.
Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

TEST(Art24dFrameRules, UpdateLineNamesTodayYesterdayAndTheDayBefore)
{
    const QString przedmiot = PrzedmiotAktualizacji(false, QStringLiteral("FV/1"));
    EXPECT_EQ(przedmiot, QStringLiteral(" dokumentu <Run FontWeight=\"Bold\">FV/1</Run>"));
    // One-digit parts show that the time is padded to 09:05:07.
    const QTime czas(9, 5, 7);
    struct {
        QDate wykonanie;
        QDate dzisiaj;
        QString oczekiwany;
    } const przypadki[] = {
        {{2013, 3, 15}, {2013, 3, 15},
         QStringLiteral("Operacje ") + przedmiot + QStringLiteral(" aktualizowano <Run FontWeight=\"Bold\"> dzisiaj o 09:05:07</Run>")},
        {{2013, 3, 14}, {2013, 3, 15},
         QStringLiteral("Operacje ") + przedmiot + QStringLiteral(" aktualizowano <Run FontWeight=\"Bold\"> wczoraj o 09:05:07</Run>")},
        {{2013, 3, 13}, {2013, 3, 15},
         QStringLiteral("Operacje ") + przedmiot
             + QStringLiteral(" aktualizowano <Run FontWeight=\"Bold\"> przedwczoraj o 09:05:07</Run>")},
        {{2013, 3, 12}, {2013, 3, 15}, QStringLiteral("2013-03-12 09:05:07")},
        // The first of a month: the day before is a month's number away.
        {{2013, 2, 28}, {2013, 3, 1}, QStringLiteral("2013-02-28 09:05:07")},
        {{2012, 12, 31}, {2013, 1, 1}, QStringLiteral("2012-12-31 09:05:07")},
    };
    // The trace names the update date, so a failing case can be told from the others.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wykonanie.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(TekstAktualizacji(QDateTime(p.wykonanie, czas), p.dzisiaj, przedmiot), p.oczekiwany);
    }
    EXPECT_EQ(PrzedmiotAktualizacji(true, QStringLiteral("Koparka")),
              QStringLiteral(" środka trwałego <Run FontWeight=\"Bold\">Koparka</Run>"));
}

TEST(Art24dFrameRules, UpdateLineWarnsWhileTheAutomaticUpdateIsOff)
{
    // Spelled out in full instead of shared with the code, so a change to the warning, its two
    // closing blanks included, fails here.
    const QString uwaga = QStringLiteral("<TextBlock><Run FontWeight=\"Bold\" Foreground=\"Red\" "
                                         "Background=\"lightyellow\"> Uwaga: Automatyczna aktualizacja operacji jest "
                                         "wyłączona.</Run>  ");
    // The one case without a TextBlock around the text.
    EXPECT_EQ(LiniaAktualizacji(QString(), true), QStringLiteral(" Brak danych o dacie ostatniej aktualizacji"));
    EXPECT_EQ(LiniaAktualizacji(QString(), false),
              uwaga + QStringLiteral("Brak danych o dacie ostatniej aktualizacji. </TextBlock>"));
    // The text is passed through as it is, with a blank before the closing tag.
    EXPECT_EQ(LiniaAktualizacji(QStringLiteral("X"), true), QStringLiteral("<TextBlock>X </TextBlock>"));
    EXPECT_EQ(LiniaAktualizacji(QStringLiteral("X"), false), uwaga + QStringLiteral("X </TextBlock>"));
}

TEST(Art24dFrameRules, AmountsAreHighlightedToTheGroszAndFormattedWithATrailingBlank)
{
    // The cases sit on both sides of half a grosz: 0.005 rounds to 0.01 and is highlighted, while
    // 0.004 and -0.0049 round to zero. -0.01 shows that negative amounts count too.
    struct {
        const char* kwota;
        bool wyrozniona;
    } const przypadki[] = {{"0.02", true}, {"0.01", true}, {"-0.01", true}, {"0.005", true},
                           {"0.004", false}, {"-0.0049", false}, {"0", false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kwota);
        EXPECT_EQ(KwotaWyrozniona24d(zl(p.kwota)), p.wyrozniona);
    }
    // Covers grouping of thousands, filling up to two decimals, the minus sign and zero. The last
    // blank in each is the one FormatKwoty24d adds.
    EXPECT_EQ(FormatKwoty24d(zl("1234567.5")), QStringLiteral("1 234 567,50 "));
    EXPECT_EQ(FormatKwoty24d(zl("-500")), QStringLiteral("-500,00 "));
    EXPECT_EQ(FormatKwoty24d(Currency()), QStringLiteral("0,00 "));
}

// Three rows in a fixed order: the booking, the payment term and a deadline with a remark of its
// own. The tests read the remarks by these positions.
QList<WierszUwagi24d> wiersze(const QDate& zapis, const QDate& platnosc)
{
    return {{TypKsiegowaniaKosztu, zapis, {}},
            {TypTerminuPlatnosci, platnosc, {}},
            {TypTerminu24d, QDate(2013, 6, 30), QStringLiteral("własna")}};
}

TEST(Art24dFrameRules, ATermOfSixtyDaysGivesNoNinetyDayRemarkAndSixtyOneKeepsTheEarlier)
{
    // Earlier than the deadline row of 2013-06-30, so that row keeps its own remark in both cases.
    const QDate start(2013, 1, 1);
    // 60 days: only the payment term's remark.
    auto u = UwagiOperacji24d(wiersze({2013, 1, 10}, {2013, 3, 11}), 60, start);
    // 30 days after 2013-03-11 is 2013-04-10. The booking's remark stays empty because the 90 days
    // are worked out only for terms above 60.
    EXPECT_EQ(u, (QStringList{QString(), QStringLiteral("30 dni od terminu płatn.upływa 10.04.2013"),
                              QStringLiteral("własna")}));
    // 61 days: both are computed; the 90 days run out first (2013-04-10
    // before 2013-04-11) and only they stay.
    u = UwagiOperacji24d(wiersze({2013, 1, 10}, {2013, 3, 12}), 61, start);
    // The term's remark was written during the loop and then cleared, which is why it is empty and
    // not missing: the list keeps one place per row.
    EXPECT_EQ(u, (QStringList{QStringLiteral("Okres 90 dni od zaliczenia w koszty upływa dn.10.04.2013"), QString(),
                              QStringLiteral("własna")}));
}

TEST(Art24dFrameRules, RemarksOfTheOtherKinds)
{
    // The rows are deliberately not in date order, 2013-01-31 standing after 2013-02-01, since the
    // function goes by position. Both kind 0 rows stand before the payment term, so the second is
    // the one it rewrites.
    const QList<WierszUwagi24d> w{{0, {2013, 1, 5}, QStringLiteral("pierwszy")},
                                  {0, {2013, 1, 6}, QStringLiteral("drugi")},
                                  {TypTerminuPlatnosci, {2013, 1, 20}, {}},
                                  {TypPoczatkuKontroli, {2013, 2, 1}, QStringLiteral("x")},
                                  {TypTerminu24d, {2013, 1, 31}, QStringLiteral("przed")},
                                  {TypTerminu24d, {2013, 2, 28}, QStringLiteral("po")},
                                  {22, {2013, 3, 1}, QStringLiteral("22")}};
    // The 75 is simply the number passed in: it goes into the text and opens the 90-day branch,
    // and it is not worked out from the row dates. Control starts on 2013-02-01, between the two
    // deadline rows.
    const QStringList u = UwagiOperacji24d(w, 75, QDate(2013, 2, 1));
    // Only the nearest kind 0 row is rewritten, so the first one keeps its remark.
    EXPECT_EQ(u[0], QStringLiteral("pierwszy"));
    // The latest row of kind 0 names the term.
    EXPECT_EQ(u[1], QStringLiteral("Termin płatności upływa po 75 dniach (20.01.2013)"));
    // The row's own remark "x" is replaced whatever it held.
    EXPECT_EQ(u[3], QStringLiteral("Początek automat. kontroli oper. art 24d PDOF"));
    // 2013-01-31 is before the start of control, so the remark is replaced.
    EXPECT_EQ(u[4], QStringLiteral("Operacja przed datą kontroli art 24d PDOF"));
    // 2013-02-28 is after the start, so the row's own remark stays.
    EXPECT_EQ(u[5], QStringLiteral("po"));
    // A kind 22 with no booking before it takes the 90 days, which end
    // after the payment term's 30: its remark is the one dropped.
    EXPECT_EQ(u[2], QStringLiteral("30 dni od terminu płatn.upływa 19.02.2013"));
    // 90 days from 2013-03-01 end on 2013-05-30, later than 2013-02-19. Clearing the remark also
    // removes the row's own text "22", which the 90-day remark had already replaced.
    EXPECT_EQ(u[6], QString());
    // No control at all.
    EXPECT_EQ(UwagiOperacji24d(w, 75, QDate(2100, 1, 1))[5],
              QStringLiteral("Kontrola zapisów pod kątem art 24d PDOF wyłączona"));
}

} // namespace
} // namespace qx::book::frame_rules_test

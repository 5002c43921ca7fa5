// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/schedule_rules.h"
#include "schedules/task_kinds.h"
#include <gtest/gtest.h>

namespace qx::schedules {
namespace {

// Checks the date rules and the task kinds without a database. A day rule is coded into one
// number, TerminyHarmonogramu() turns it into due dates up to an end, and PrzesunDzienPominiety()
// then moves each date off the skipped days. The first tests take these steps one by one and the
// later ones chain them through przesuniete().
TEST(ScheduleDayRule, EncodesAndDecodesTheFormsControls)
{
    // The form counts weekdays from 0 at Monday, the rule from 1, so index 4 becomes 5.
    EXPECT_EQ(DzienTygodniowy(4), 5);   // Friday
    EXPECT_EQ(DzienMiesieczny(1, true), -1);
    EXPECT_EQ(DzienMiesieczny(20, false), 20);
    // Month of the quarter times 100 plus the day: 3 * 100 + 25 = 325. A minus sign means the day
    // is counted from the month's end.
    EXPECT_EQ(DzienKwartalny(3, 25, false), 325);
    EXPECT_EQ(DzienKwartalny(3, 25, true), -325);
    const TDzienKwartalny k = RozlozDzienKwartalny(-301);
    EXPECT_EQ(k.Miesiac, 3);
    EXPECT_EQ(k.Dzien, 1);
    EXPECT_TRUE(k.OdKonca);
}

// A day past the month's end becomes its last day, and negative days count back from there: in
// April -1 is the 30th and -3 the 28th.
TEST(ScheduleDayRule, DayOfMonthClampsAndCountsFromTheEnd)
{
    EXPECT_EQ(DzienMiesiaca(2024, 2, 31), QDate(2024, 2, 29));
    EXPECT_EQ(DzienMiesiaca(2023, 2, 30), QDate(2023, 2, 28));
    EXPECT_EQ(DzienMiesiaca(2024, 4, -1), QDate(2024, 4, 30));
    EXPECT_EQ(DzienMiesiaca(2024, 4, -3), QDate(2024, 4, 28));
}

TDniWolne kalendarz()
{
    TDniWolne w;
    w.Dodaj(QDate(1980, 12, 25));
    w.Dodaj(QDate(1980, 12, 26));
    w.Dodaj(QDate(2024, 1, 25));
    return w;
}

// The end limits the dates before they move. Dates that meet on one day after moving are not
// merged here.
QList<QDate> przesuniete(const TRegulaHarmonogramu& r, const QDate& koniec, int omijaj)
{
    QList<QDate> l;
    for (const QDate& d : TerminyHarmonogramu(r, koniec))
        l.append(PrzesunDzienPominiety(d, omijaj, kalendarz()));
    return l;
}

TEST(ScheduleDueDates, MonthlyOnThe25thMovesOffWeekendsAndDaysOff)
{
    const QList<QDate> l = przesuniete({Miesieczny, 25, QDate(2024, 1, 1)}, QDate(2024, 12, 31), 7);
    // Stops the test before the list is read by index.
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[0], QDate(2024, 1, 26));    // a day off of 2024
    EXPECT_EQ(l[1], QDate(2024, 2, 26));    // Sunday
    EXPECT_EQ(l[4], QDate(2024, 5, 27));    // Saturday
    EXPECT_EQ(l[7], QDate(2024, 8, 26));    // Sunday
    // 25 December 2024 is a Wednesday; the 26th is off as well, so Friday the 27th is the first
    // free day.
    EXPECT_EQ(l[11], QDate(2024, 12, 27));  // two days off of every year
    EXPECT_EQ(l[2], QDate(2024, 3, 25));    // a Monday stays
}

TEST(ScheduleDueDates, QuarterlyLastDayOfTheQuarter)
{
    const QList<QDate> l = przesuniete({Kwartalny, -301, QDate(2024, 1, 1)}, QDate(2024, 12, 31), 7);
    EXPECT_EQ(l, (QList<QDate>{QDate(2024, 4, 1), QDate(2024, 7, 1), QDate(2024, 9, 30), QDate(2024, 12, 31)}));
}

TEST(ScheduleDueDates, EachModeFromItsStart)
{
    struct Przypadek {
        TRegulaHarmonogramu regula;
        QDate koniec;
        QList<QDate> terminy;
    };
    // The end day itself is included, as the daily case shows. 5 March 2024 is a Tuesday, so the
    // weekly rule starts on Friday the 8th and stops at the 15th, because the 22nd is past the
    // end. Rule 125 would first give 25 January, which lies before the start, so April comes
    // first. A yearly 29 February becomes the 28th in 2025.
    const Przypadek przypadki[] = {
        {{Jednorazowy, 0, QDate(2024, 3, 5)}, QDate(2024, 12, 31), {QDate(2024, 3, 5)}},
        {{Codzienny, 0, QDate(2024, 3, 5)}, QDate(2024, 3, 7), {QDate(2024, 3, 5), QDate(2024, 3, 6), QDate(2024, 3, 7)}},
        {{Tygodniowy, 5, QDate(2024, 3, 5)}, QDate(2024, 3, 20), {QDate(2024, 3, 8), QDate(2024, 3, 15)}},
        // The day before the start in its month is not due.
        {{Miesieczny, 3, QDate(2024, 3, 5)}, QDate(2024, 5, 10), {QDate(2024, 4, 3), QDate(2024, 5, 3)}},
        {{Kwartalny, 125, QDate(2024, 2, 1)}, QDate(2024, 12, 31), {QDate(2024, 4, 25), QDate(2024, 7, 25), QDate(2024, 10, 25)}},
        // Yearly: the start's month and day; its day rule is not used.
        {{Roczny, -10, QDate(2024, 12, 31)}, QDate(2026, 12, 31), {QDate(2024, 12, 31), QDate(2025, 12, 31), QDate(2026, 12, 31)}},
        {{Roczny, 1, QDate(2024, 2, 29)}, QDate(2025, 12, 31), {QDate(2024, 2, 29), QDate(2025, 2, 28)}},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(TerminyHarmonogramu(p.regula, p.koniec), p.terminy) << p.regula.Tryb << " " << p.regula.DzienOkresu;
}

// A real end is returned as it is. A null date or 1 January 1980 means no end, and then the later
// of the current year and the given one counts: 2024 against 2023 gives 2024, against 2025 gives
// 2025.
TEST(ScheduleDueDates, EndWithoutOneIsTheLaterYearsLastDay)
{
    const QDate dzis(2024, 6, 1);
    EXPECT_EQ(KoniecGenerowania(QDate(2024, 8, 1), dzis, 2026), QDate(2024, 8, 1));
    EXPECT_EQ(KoniecGenerowania(QDate(), dzis, 2023), QDate(2024, 12, 31));
    EXPECT_EQ(KoniecGenerowania(QDate(1980, 1, 1), dzis, 2025), QDate(2025, 12, 31));
}

TEST(TaskKinds, ChoosingAKindGivesItsDefaults)
{
    const TRodzajZadania* uek = ZnajdzRodzajZadania(true, 4);
    ASSERT_NE(uek, nullptr);
    EXPECT_EQ(uek->NazwaZadania, QStringLiteral("Sporządzenie deklaracji VAT-UEK"));
    EXPECT_EQ(uek->Tryb, Kwartalny);
    EXPECT_EQ(uek->MiesiacKwartalu, 3);
    EXPECT_EQ(uek->Dzien, 25);
    EXPECT_EQ(uek->Wyprzedzenie, 5);
    const TRodzajZadania* remanent = ZnajdzRodzajZadania(true, 16);
    ASSERT_NE(remanent, nullptr);
    EXPECT_EQ(remanent->Tryb, Roczny);
    EXPECT_EQ(remanent->Wyprzedzenie, 10);
    // The order of the list is part of the contract and does not follow the ids; each id from 0 to
    // 17 appears once.
    QList<int> kolejnosc;
    for (const TRodzajZadania& r : RodzajeZadanFirmy())
        kolejnosc.append(r.Id);
    EXPECT_EQ(kolejnosc, (QList<int>{0, 5, 14, 11, 1, 2, 3, 4, 12, 17, 13, 10, 6, 9, 16, 7, 8, 15}));
    // The flag selects the owners' kinds instead of the firm's, and kind 0 of the firm has no
    // action.
    EXPECT_EQ(AkcjaZadania(false, 3), QStringLiteral("mRozliczenieZUSUdzialowca"));
    EXPECT_EQ(AkcjaZadania(true, 0), QString());
}

} // namespace
} // namespace qx::schedules

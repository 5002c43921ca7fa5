// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d deadline, the unpaid share of the costs, an entry's months
// and the split of the month's corrections between costs and revenue.
#include "book/art24d/art24d_rules.h"
#include "book/art24d/art24d_run.h"
#include <gtest/gtest.h>

namespace qx::book {
namespace {

Currency zl(const char* tekst)
{
    return *Currency::parse(QString::fromLatin1(tekst));
}

TEST(Art24dRules, DeadlineByThePaymentTerm)
{
    struct {
        QDate zapis, platnosc, termin;
    } const przypadki[] = {
        {{2013, 1, 10}, {2013, 1, 31}, {2013, 3, 31}},   // 21 days: payment + 30 = 2013-03-02
        {{2013, 1, 10}, {2013, 3, 11}, {2013, 4, 30}},   // exactly 60 days: payment + 30 = 2013-04-10
        {{2013, 1, 10}, {2013, 3, 12}, {2013, 4, 30}},   // 61 days: entry + 90 = 2013-04-10
        {{2013, 1, 1}, {2013, 6, 30}, {2013, 4, 30}},    // long term: 90 days from the entry
        {{2013, 2, 10}, {2013, 1, 5}, {2013, 2, 28}},    // paid before the entry: a short term
        {{2013, 1, 10}, {2013, 1, 24}, {2013, 2, 28}},
        {{2013, 1, 31}, {2013, 1, 31}, {2013, 3, 31}},   // payment + 30 = 2013-03-02
        {{2012, 12, 31}, {2012, 12, 31}, {2013, 1, 31}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.platnosc.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(TerminWyksiegowania(p.zapis, p.platnosc), p.termin);
    }
}

TEST(Art24dRules, UnpaidShareOfTheCostsRoundsOnceToTheGrosz)
{
    struct {
        const char *wartosc, *koszty, *zaplacono, *wynik;
    } const przypadki[] = {
        {"1230.00", "1000.00", "615.00", "500.00"},
        {"100.00", "81.30", "33.33", "54.20"},     // 54.20271
        {"1230.00", "1000.00", "0", "1000.00"},
        {"1230.00", "1000.00", "1230.00", "0"},
        {"1230.00", "1000.00", "1500.00", "0"},    // paid over: nothing to take out
        {"2.00", "0.01", "1.00", "0.01"},          // 0.005: half away from zero
        {"3.00", "1.00", "2.00", "0.33"},
        {"0", "100.00", "0", "0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zaplacono);
        EXPECT_EQ(NiezaplaconaCzescKosztow(zl(p.wartosc), zl(p.koszty), zl(p.zaplacono)), zl(p.wynik));
    }
}

TEST(Art24dRules, WriteOffFromTheDeadlinesMonthAndBackOnPayment)
{
    Zapis24d z;
    z.DataZapisu = QDate(2013, 1, 10);
    z.DataPlatnosci = QDate(2013, 1, 24);
    z.Wartosc = zl("1230.00");
    z.Koszty = zl("1000.00");
    z.Platnosci = {{QDate(2013, 2, 10), zl("615.00")}, {QDate(2013, 4, 5), zl("615.00")}};
    EXPECT_EQ(z.Termin(), QDate(2013, 2, 28));
    EXPECT_EQ(z.Wyksiegowanie(QDate(2013, 1, 31)), Currency());
    EXPECT_EQ(z.Wyksiegowanie(QDate(2013, 2, 28)), -zl("500.00"));
    EXPECT_EQ(z.Wyksiegowanie(QDate(2013, 4, 30)), Currency());
    z.Korekty = {{QDate(2013, 2, 28), -zl("500.00"), 1, {}}};
    EXPECT_EQ(z.KorektaBiezaca(QDate(2013, 2, 28)), Currency());
    EXPECT_EQ(z.KorektaBiezaca(QDate(2013, 3, 31)), Currency());
    EXPECT_EQ(z.KorektaBiezaca(QDate(2013, 4, 30)), zl("500.00"));
    EXPECT_EQ(z.MiesiaceZmian(), (QList<QDate>{{2013, 2, 28}, {2013, 4, 30}}));
    // A stored date stands for the deadline.
    z.ZapisanyTermin = QDate(2013, 5, 15);
    EXPECT_EQ(z.Termin(), QDate(2013, 5, 15));
    EXPECT_EQ(z.Wyksiegowanie(QDate(2013, 4, 30)), Currency());
}

TEST(Art24dRules, SplitKeepsWriteBacksAndTakesWriteOffsUpToTheCosts)
{
    const QList<Pozycja24d> pozycje{{1, QStringLiteral("A"), -zl("300.00")},
                                    {2, QStringLiteral("B"), zl("100.00")},
                                    {3, QStringLiteral("C"), -zl("500.00")}};
    struct {
        const char* limit;
        QList<QPair<int, const char*>> koszty;
        QList<QPair<int, const char*>> przychody;
    } const przypadki[] = {
        {"400.00", {{2, "100.00"}, {1, "-300.00"}, {3, "-200.00"}}, {{3, "300.00"}}},
        {"150.01", {{2, "100.00"}, {1, "-250.01"}}, {{1, "49.99"}, {3, "500.00"}}},
        {"0", {{2, "100.00"}, {1, "-100.00"}}, {{1, "200.00"}, {3, "500.00"}}},
        {"700.00", {{2, "100.00"}, {1, "-300.00"}, {3, "-500.00"}}, {}},
        // Costs below zero: nothing more may come out of them.
        {"-200.00", {{2, "100.00"}}, {{1, "300.00"}, {3, "500.00"}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.limit);
        const Rozklad24d r = RozlozNaWyksZaks(pozycje, zl(p.limit));
        QList<QPair<int, Currency>> koszty, przychody, oczekiwaneKoszty, oczekiwanePrzychody;
        for (const Pozycja24d& x : r.Koszty)
            koszty << qMakePair(x.IdZapisu, x.KorektaBiezaca);
        for (const Pozycja24d& x : r.Przychody)
            przychody << qMakePair(x.IdZapisu, x.KorektaBiezaca);
        for (const auto& x : p.koszty)
            oczekiwaneKoszty << qMakePair(x.first, zl(x.second));
        for (const auto& x : p.przychody)
            oczekiwanePrzychody << qMakePair(x.first, zl(x.second));
        EXPECT_EQ(koszty, oczekiwaneKoszty);
        EXPECT_EQ(przychody, oczekiwanePrzychody);
    }
}

TEST(Art24dRules, DocumentDescriptions)
{
    const QDate marzec(2013, 3, 31);
    EXPECT_EQ(OpisDowoduWyksiegowania(true, Currency(), marzec),
              QStringLiteral("Zaksięgowanie w kosztach na podst  art 24d PDOF  za miesiąc marzec 2013"));
    EXPECT_EQ(OpisDowoduWyksiegowania(true, -zl("0.01"), marzec),
              QStringLiteral("Wyksięgowanie z kosztów na podst  art 24d PDOF  za miesiąc marzec 2013"));
    EXPECT_EQ(OpisDowoduWyksiegowania(false, -zl("5.00"), QDate(2013, 12, 31)),
              QStringLiteral("Zaksięgowanie w przychody na podst art 24d PDOF  za miesiąc grudzień 2013"));
}

TEST(Art24dRules, DatesMovedByUnits)
{
    const QDate d(2013, 1, 31);
    EXPECT_EQ(DodajDoDaty(4, 30, d), QDate(2013, 3, 2));
    EXPECT_EQ(DodajDoDaty(4, 90, d), QDate(2013, 5, 1));
    EXPECT_EQ(DodajDoDaty(2, 1, d), QDate(2013, 2, 28));
    EXPECT_EQ(DodajDoDaty(4, -31, d), QDate(2012, 12, 31));
}

} // namespace
} // namespace qx::book

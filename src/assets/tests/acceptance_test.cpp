// SPDX-License-Identifier: GPL-3.0-or-later
// The earlier depreciation's periods, the plan call's arguments, the
// register's print choices and the depreciation totals report.
#include "assets/acceptance.h"
#include "assets/asset_register.h"
#include "assets/records.h"

#include <gtest/gtest.h>

namespace qx::assets {
namespace acceptance_test {

struct Wiersz {
    int Rodzaj;
    int Metoda;
    QDate Data;
    const char* Etykieta;
};

struct PrzypadekOdpisow {
    const char* Nazwa;
    QDate Przyjecie;
    QDate Ostatnia;
    int Metoda;
    std::vector<Wiersz> Wiersze;
    const char* PierwszaEtykietaRodzaju;
};

TEST(EarlierDepreciation, PeriodsByYearsAndMethod)
{
    const std::vector<PrzypadekOdpisow> przypadki = {
        {"same year, linear", {2020, 3, 15}, {2020, 11, 30}, MetodaLiniowa,
         {{3, 1, {2020, 11, 30}, "Od 15.03.2020 do 30.11.2020"}}, "suma odpisów bieżącego roku"},
        {"next year, degressive", {2019, 3, 15}, {2020, 11, 30}, MetodaDegresywna,
         {{12, 2, {2019, 12, 31}, "Od 15.03.2019 do 31.12.2019"}, {3, 2, {2020, 11, 30}, "Od 01.01.2020 do 30.11.2020"}},
         "umorzenie z przeniesienia"},
        {"three years on, preferential then degressive", {2017, 5, 10}, {2020, 8, 31}, MetodaPreferencyjnaDegresywna,
         {{13, 3, {2017, 12, 31}, "Od 10.05.2017 do 31.12.2017"},
          {12, 2, {2019, 12, 31}, "Od 01.01.2018 do 31.12.2019"},
          {3, 2, {2020, 8, 31}, "Od 01.01.2020 do 31.08.2020"}},
         "odpis z limitu 50 000 EUR"},
        {"accepted before 2007", {2006, 5, 10}, {2009, 8, 31}, MetodaPreferencyjnaDegresywna,
         {{13, 3, {2006, 12, 31}, "Od 10.05.2006 do 31.12.2006"},
          {12, 2, {2008, 12, 31}, "Od 01.01.2007 do 31.12.2008"},
          {3, 2, {2009, 8, 31}, "Od 01.01.2009 do 31.08.2009"}},
         "odpis preferencyjny"},
        {"degressive, the first row dated at the acceptance year's end", {2018, 6, 1}, {2021, 3, 31}, MetodaDegresywna,
         {{12, 2, {2018, 12, 31}, "Od 01.06.2018 do 31.12.2020"}, {3, 2, {2021, 3, 31}, "Od 01.01.2021 do 31.03.2021"}},
         "umorzenie z przeniesienia"},
        {"next year, preferential then linear", {2019, 2, 1}, {2020, 5, 31}, MetodaPreferencyjnaLiniowa,
         {{13, 3, {2019, 12, 31}, "Od 01.02.2019 do 31.12.2019"}, {3, 1, {2020, 5, 31}, "Od 01.01.2020 do 31.05.2020"}},
         "odpis z limitu 50 000 EUR"},
        {"one-off, two years on", {2018, 2, 1}, {2020, 5, 31}, MetodaJednorazowa,
         {{12, 5, {2020, 5, 31}, "Od 01.02.2018 do 31.05.2020"}}, "umorzenie z przeniesienia"},
        {"one-off, the next year", {2019, 2, 1}, {2020, 5, 31}, MetodaJednorazowa,
         {{3, 5, {2020, 5, 31}, "Od 01.02.2019 do 31.05.2020"}}, "suma odpisów bieżącego roku"},
    };
    for (const PrzypadekOdpisow& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        const OkresyOdpisow o = UstalDotychczasoweOdpisy(p.Przyjecie, p.Ostatnia, p.Metoda);
        for (std::size_t i = 0; i < 3; ++i) {
            if (i >= p.Wiersze.size()) {
                EXPECT_EQ(o[i].Rodzaj, -1) << "row " << i;
                continue;
            }
            EXPECT_EQ(o[i].Rodzaj, p.Wiersze[i].Rodzaj) << "row " << i;
            EXPECT_EQ(o[i].Metoda, p.Wiersze[i].Metoda) << "row " << i;
            EXPECT_EQ(o[i].Data, p.Wiersze[i].Data) << "row " << i;
            EXPECT_EQ(o[i].Etykieta(), QString::fromUtf8(p.Wiersze[i].Etykieta)) << "row " << i;
        }
        EXPECT_EQ(OpisRodzajuOdpisu(o[0].Rodzaj, p.Przyjecie), QString::fromUtf8(p.PierwszaEtykietaRodzaju));
    }
    EXPECT_EQ(OpisRodzajuOdpisu(-1, {2020, 1, 1}), QString());
}

TEST(AcceptanceFinish, ThePlanCallCarriesTheLimitInGrosze)
{
    EXPECT_EQ(ArgumentyPlanu(7, Currency::fromGrosze(1234567)),
              (QVariantList{7, QStringLiteral("18991230"), qlonglong(1234567), 1}));
    EXPECT_EQ(ArgumentyPlanu(7, {}), (QVariantList{7, QStringLiteral("18991230")}));
}

TEST(AssetRegisterPrints, TheChooserByTheWorkingYear)
{
    const QStringList trzy{QStringLiteral("Ewidencja środków trwałych"), QStringLiteral("Karta środka trwałego"),
                           QStringLiteral("Roczne odpisy amortyzacyjne")};
    EXPECT_EQ(WydrukiRejestruST(2008), trzy + QStringList{QStringLiteral("Wykorzystanie limitu amortyzacji 50 000 €")});
    EXPECT_EQ(WydrukiRejestruST(2009), trzy + QStringList{QStringLiteral("Wykorzystanie limitu amortyzacji 100 000 €")});
    EXPECT_EQ(WydrukiRejestruST(2014), trzy);
}

TEST(AssetRegisterPrints, TheSlotsOfTheThreeReports)
{
    DaneWydrukuST d;
    d.IdFirmy = 4;
    d.Rok = 2024;
    d.NazwaPelna = QStringLiteral("Firma Pełna");
    d.Adres = {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")};
    d.RodzajEwidencji = 2;
    d.KoniecMiesiaca = {2024, 3, 31};
    d.OpcjaMonitu = 1;
    d.IdSrodka = 17;
    d.OpisFiltru = QStringLiteral("Status: Aktywny");
    const QVariantList wspolne{4, 2024, QStringLiteral("Firma Pełna"), QStringLiteral("a1"), QStringLiteral("a2"),
                               QStringLiteral("a3")};
    struct Przypadek {
        int Pozycja;
        const char* Raport;
        const char* Prawo;
        QVariantList Dalej;
    };
    const Przypadek przypadki[] = {
        {0, "WykazSrodkowTrwalych", "RV.Rap.ST.Wykaz", {2, QDate(2024, 3, 31), 1}},
        {1, "KartaSrodkaTrwalego", "RV.Rap.ST.Karta", {17}},
        {3, "Amortyzacja50kEUR", "RV.Rap.ST.WykLim50kEUR", {QStringLiteral("Status: Aktywny")}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Raport);
        const WydrukST w = WydrukRejestruST(p.Pozycja, d);
        EXPECT_EQ(w.Raport, QString::fromLatin1(p.Raport));
        EXPECT_EQ(w.Prawo, QString::fromLatin1(p.Prawo));
        EXPECT_EQ(w.Parametry, wspolne + p.Dalej);
    }
    const WydrukST sumy = WydrukRejestruST(2, d);
    EXPECT_EQ(sumy.Prawo, QStringLiteral("RV.Rap.ST.SumyRat"));
    EXPECT_TRUE(sumy.Raport.isEmpty()) << "the totals window, no report";
}

TEST(AssetRegisterPrints, TheChartBlockWithAnEmptyMask)
{
    const QVariantList d = DaneWykresuAmortyzacji(2024, 3, 9, 0, QStringLiteral("Firma"));
    ASSERT_EQ(d.size(), 6);
    EXPECT_EQ(d[0].toInt(), 2024);
    EXPECT_EQ(d[1].toInt(), 3);
    EXPECT_EQ(d[2].toInt(), 9);
    EXPECT_EQ(d[3].toString(), QStringLiteral("AmortyzacjaSTRok"));
    EXPECT_EQ(d[4].toString(), QStringLiteral(" exec RV_STW_Amortyzacja  3,2024,0"));
    EXPECT_EQ(d[5].toString(), QStringLiteral("Firma\r\nAmortyzacja środków trwałych - zestawienie roczne za rok 2024"));
}

TEST(DepreciationTotals, TheReportAcrossTwoYears)
{
    const QList<SumaUmorzenMiesiaca> m{{{2023, 11, 1}, Currency::fromWhole(1000)},
                                       {{2023, 12, 1}, Currency::fromWhole(1000)},
                                       {{2024, 1, 1}, Currency::fromWhole(1200)}};
    QStringList linie;
    QList<int> pogrubione;
    const QList<LiniaRaportu> r = RaportSumAmortyzacji(QStringLiteral("Firma"), {2023, 11, 1}, {2024, 1, 31}, m);
    for (int i = 0; i < r.size(); ++i) {
        linie << r[i].Tekst;
        if (r[i].Pogrubiona)
            pogrubione << i;
    }
    const QStringList oczekiwane{
        QStringLiteral("Suma odpisów amortyzacyjnych środków trwałych firmy"),
        QStringLiteral("Firma za okres 2023-11-01 do 2024-01-31"),
        QString(),
        QStringLiteral("   Miesiąc         Kwota umorzenia        Narastająco"),
        QString(59, u'='),
        QStringLiteral("   2023.11                1 000,00           1 000,00"),
        QStringLiteral("   2023.12                1 000,00           2 000,00"),
        QStringLiteral("   Razem za rok 2023      2 000,00"),
        QString(),
        QStringLiteral("   2024.01                1 200,00           3 200,00"),
        QStringLiteral("   Razem za rok 2024      1 200,00"),
        QString(59, u'-'),
        QStringLiteral("             Ogółem       3 200,00"),
        QString(59, u'='),
        QString(),
        QString(),
        QStringLiteral("Uwaga : wyszczególniono wyłącznie miesiące,\nw których występowały odpisy amortyzacyjne."),
        QStringLiteral("W kwocie uwzględniono raty amortyzacyjne,\nodpisy z przeniesienia i odpisy preferencyjne."),
    };
    EXPECT_EQ(linie, oczekiwane);
    EXPECT_EQ(pogrubione, (QList<int>{0, 1, 7, 10, 12}));
}

} // namespace acceptance_test
} // namespace qx::assets

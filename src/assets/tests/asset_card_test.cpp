// SPDX-License-Identifier: GPL-3.0-or-later
// The card's date-test messages and the checks of its OK.
#include "assets/asset_card.h"
#include "assets/depreciation_settings.h"
#include "assets/records.h"
#include <gtest/gtest.h>
#include <functional>

namespace qx::assets {
namespace {

struct TestDat {
    const char* wynik;
    int strona;
    const char* tekst;
};

TEST(AssetCardDates, TheEightMessages)
{
    const QDate przyjecie(2012, 3, 5);
    const QDate zbycie(2013, 11, 20);
    // 41000 days from 30.12.1899: 2012-04-01.
    const TestDat przypadki[] = {
        {"00;3", StronaOperacje,
         "Prawdopodobnie zmiana daty wprowadzenia środka trwałego spowodowała,\niż część operacji posiada datę "
         "wcześniejszą niż data wprowadzenia do użytkowania (05 marzec 2012)\nIlość operacji z niewłaściwą datą : 3"},
        {"01;2", StronaOperacje,
         "Prawdopodobnie zmiana daty likwidacji środka trwałego spowodowała,\niż część operacji posiada datę późniejszą "
         "niż data likwidacji (20 listopad 2013)\nIlość operacji z niewłaściwą datą : 2"},
        {"02;1", StronaWydatki,
         "Prawdopodobnie zmiana daty wprowadzenia środka trwałego spowodowała,\niż część wydatków posiada datę "
         "wcześniejszą niż data wprowadzenia do użytkowania (05 marzec 2012 )\nIlość wydatków z niewłaściwą datą : 1"},
        {"03;4", StronaWydatki,
         "Prawdopodobnie zmiana daty likwidacji środka trwałego spowodowała,\niż część wydatków posiada datę późniejszą "
         "niż data likwidacji (20 listopad 2013)\nIlość wydatków z niewłaściwą datą : 4"},
        {"04;41000", StronaOperacje,
         "W planie amortyzacji znaleziono dwie z rzędu operacje wznowienia lub zawieszenia amortyzacji,\nbądź też "
         "pierwsze wznowienie amortyzacji występuje przed jej zawieszeniem.\nBłędna operacja ma datę : 01 kwiecień 2012"},
        {"05;41000", StronaOperacje,
         "W planie amortyzacji po operacji zawieszenia amortyzacji\nznaleziono niedozwoloną operację.\nBłędna operacja "
         "ma datę : 01 kwiecień 2012"},
        {"06;41000", StronaOperacje,
         "W planie amortyzacji znaleziono operacje zawieszenia i wznowienia amortyzacji w tym samym miesiącu.\nBłędne "
         "operacje zawiera  kwiecień 2012"},
        {"07;41000", StronaOperacje,
         "W planie amortyzacji znaleziono operacje generujące ujemne saldo amortyzacji.\nSprawdź operacje sprzed "
         "01.04.2012"},
    };
    for (const TestDat& p : przypadki) {
        SCOPED_TRACE(p.wynik);
        const auto w = OcenTestDat(QString::fromLatin1(p.wynik), przyjecie, zbycie);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Strona, p.strona);
        EXPECT_EQ(w->Komunikat, QString::fromUtf8(p.tekst));
    }
    EXPECT_FALSE(OcenTestDat(QStringLiteral("99;0"), przyjecie, zbycie));
}

TEST(AssetCardDates, CodeOneAsksWhenInstalmentsWait)
{
    const QString m = QStringLiteral("X");
    EXPECT_EQ(PytanieORatyPoWykresleniu(m, 0), m);
    EXPECT_EQ(PytanieORatyPoWykresleniu(m, 3),
              QStringLiteral("X w tym 3 operacji odliczenia amortyzacji, które powinne być usunięte. \n"
                             "Czy usunąć te operacje?"));
}

TEST(AssetCardChecks, TheFirstRefusalInOrder)
{
    DaneKarty dobra;
    dobra.Nazwa = QStringLiteral("Tokarka");
    dobra.DataZakupu = {2020, 1, 5};
    dobra.DataPrzyjecia = {2020, 1, 10};
    dobra.DataAktualizacji = {2020, 1, 10};
    dobra.DataZbycia = {2021, 1, 1};
    dobra.Lp = 1;
    EXPECT_FALSE(SprawdzDaneKarty(dobra));
    struct Przypadek {
        const char* opis;
        std::function<void(DaneKarty&)> zmiana;
        int strona;
        const char* kontrolka;
    };
    const Przypadek przypadki[] = {
        {"no name", [](DaneKarty& k) { k.Nazwa.clear(); k.Lp = 0; }, StronaPodstawowe, "ENazwa"},
        {"no method", [](DaneKarty& k) { k.MetodaWybrana = false; }, StronaAmortyzacja, "EMetodaAmortyzacji"},
        {"accepted before purchase", [](DaneKarty& k) { k.DataZakupu = {2020, 2, 1}; }, StronaPodstawowe,
         "EDataWprowadzenia"},
        {"written off before acceptance",
         [](DaneKarty& k) { k.DataZbyciaDostepna = true; k.DataZbycia = {2020, 1, 9}; }, StronaPodstawowe,
         "EData_Zbycia"},
        {"updated before acceptance", [](DaneKarty& k) { k.DataAktualizacji = {2020, 1, 9}; }, StronaPodstawowe,
         "EDataAktualizacji"},
        {"updated after the write-off",
         [](DaneKarty& k) { k.DataZbyciaDostepna = true; k.DataAktualizacji = {2021, 2, 1}; }, StronaPodstawowe,
         "EDataAktualizacji"},
        {"written-off status before acceptance",
         [](DaneKarty& k) { k.Status = StatusWykreslony; k.DataZbycia = {2020, 1, 9}; }, StronaPodstawowe,
         "EData_Zbycia"},
        {"number zero", [](DaneKarty& k) { k.Lp = 0; }, StronaPodstawowe, "ELp"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DaneKarty k = dobra;
        p.zmiana(k);
        const auto o = SprawdzDaneKarty(k);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Strona, p.strona);
        EXPECT_EQ(o->Kontrolka, QString::fromLatin1(p.kontrolka));
    }
    DaneKarty w = dobra;
    w.Status = StatusWykreslony;
    w.PrzyczynaLikwidacji = QStringLiteral("  ");
    EXPECT_EQ(SprawdzPrzyczyneWykreslenia(w)->Komunikat, QStringLiteral("Wpisz przyczynę wykreślenia"));
    w.PrzyczynaLikwidacji = QStringLiteral("sprzedaż");
    EXPECT_FALSE(SprawdzPrzyczyneWykreslenia(w));
    EXPECT_EQ(StawkaDoZapisu(MetodaLiniowa, Currency::fromWhole(7)), Currency::fromWhole(7));
}

} // namespace
} // namespace qx::assets

namespace qx::assets {
namespace {

TEST(DepreciationPage, MethodsByTheAcceptanceDate)
{
    EXPECT_EQ(ListaMetod({2006, 12, 31}).at(2), QStringLiteral("Preferencyjna => Liniowa"));
    EXPECT_EQ(ListaMetod({2007, 1, 1}).at(2), QStringLiteral("50 000 € => Liniowa"));
    EXPECT_EQ(ListaMetod({2009, 6, 1}).at(3), QStringLiteral("100 000 € => Degresywna"));
    EXPECT_EQ(ListaMetod({2011, 1, 1}).at(3), QStringLiteral("50 000 € => Degresywna"));
    EXPECT_EQ(MaskaOkresu(3), 2340);
    EXPECT_EQ(MaskaOkresu(12), 2048);
    EXPECT_EQ(MaskaOkresu(1), 4095);
}

TEST(DepreciationPage, WhatAMethodChangeAllows)
{
    const QString doJednorazowej = QStringLiteral("Wartości niematerialne i prawne o wartości nie przekraczającej "
                                                  "3500 zł mogą być amortyzowane wyłącznie jednorazowo lub strategią "
                                                  "liniową ");
    const QString tylkoLiniowa = QStringLiteral("Wartości niematerialne i prawne o wartości przekraczającej 3500 zł "
                                                "mogą być amortyzowane wyłącznie strategią liniową ");
    const QString prog50 = QStringLiteral("Amortyzacja 50 000 € dotyczy środków trwałych o wartości przyjęcia "
                                          "przekraczającej 3 500 zł. Wybierz inną strategię amortyzacji.");
    const QString wyczerpany100 = QStringLiteral("Limit amortyzacji 100 000 € został w tym roku wyczerpany. Wybierz "
                                                 "inną strategię amortyzacji");
    const QString wyczerpany50 = QStringLiteral("Limit amortyzacji 50 000 € został w tym roku wyczerpany. Wybierz inną "
                                                "strategię amortyzacji");
    struct Przypadek {
        const char* opis;
        int k;
        const char* wartosc;
        QDate d;
        int m;
        bool poWczytaniu;
        int pozycja;
        QString komunikat;
        bool limit;
    };
    const QDate d2012(2012, 5, 1);
    const Przypadek przypadki[] = {
        {"intangible 3500.00 linear", 1, "3500", d2012, 0, true, 0, {}, false},
        {"intangible 3500.00 one-off", 1, "3500", d2012, 4, true, 4, {}, false},
        {"intangible 3500.00 degressive", 1, "3500", d2012, 1, true, 0, doJednorazowej, false},
        {"intangible 3500.01 one-off", 1, "3500.01", d2012, 4, true, 0, tylkoLiniowa, false},
        {"item 31.12.2006 preferential", 0, "3500", {2006, 12, 31}, 2, true, 2, {}, false},
        {"item 01.01.2007 limit method", 0, "3500", {2007, 1, 1}, 2, true, 0, prog50, false},
        {"item 01.01.2007 above 3500 while loading", 0, "3500.01", {2007, 1, 1}, 2, false, 2, {}, true},
        {"limit used up 2010", 0, "9000", {2010, 3, 1}, 3, true, 0, wyczerpany100, false},
        {"limit used up 2011", 0, "9000", {2011, 3, 1}, 3, true, 0, wyczerpany50, false},
        {"used up while loading", 0, "9000", {2011, 3, 1}, 3, false, 3, {}, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const ZmianaMetody z = ZmienMetode(p.k, *Currency::parse(QString::fromLatin1(p.wartosc)), p.d, p.m,
                                           p.poWczytaniu, Currency(), Currency());
        EXPECT_EQ(z.Pozycja, p.pozycja);
        EXPECT_EQ(z.Komunikat, p.komunikat);
        EXPECT_EQ(z.LimitWidoczny, p.limit);
    }
    // The one-off write-off has no rate, periods, months or parameters.
    const ZmianaMetody j = ZmienMetode(0, Currency::fromWhole(9000), d2012, 4, true, {}, {});
    EXPECT_FALSE(j.MiesiaceWidoczne);
    EXPECT_FALSE(j.ParametryWidoczne);
    // What is left, or this asset's own use, keeps the limit method.
    EXPECT_TRUE(ZmienMetode(0, Currency::fromWhole(9000), d2012, 2, true, Currency::fromWhole(1), {}).Komunikat.isEmpty());
    EXPECT_TRUE(ZmienMetode(0, Currency::fromWhole(9000), d2012, 2, true, {}, Currency::fromWhole(1)).Komunikat.isEmpty());
}

} // namespace
} // namespace qx::assets

namespace qx::assets {
namespace {

TEST(AssetCardDates, OperationsOutsideTheAssetsLife)
{
    const QDate zbycie(2011, 5, 20);
    struct Przypadek {
        QDate data;
        bool wykreslony;
        bool niebieska;
    } przypadki[] = {
        {{2011, 5, 31}, true, false},
        {{2011, 6, 1}, true, true},
        {{2011, 6, 1}, false, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(OperacjaPoWykresleniu(p.data, zbycie, p.wykreslony), p.niebieska);
    }
    EXPECT_TRUE(OperacjaPrzedPrzyjeciem({2011, 1, 9}, {2011, 1, 10}));
    EXPECT_FALSE(OperacjaPrzedPrzyjeciem({2011, 1, 10}, {2011, 1, 10}));
}

} // namespace
} // namespace qx::assets

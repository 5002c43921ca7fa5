// SPDX-License-Identifier: GPL-3.0-or-later
// The operations page's rules without a database: the plan's refusals and
// call, the labels, the operation form's kinds, amounts and refusals.
#include "assets/asset_operations.h"
#include "assets/records.h"
#include <gtest/gtest.h>

namespace qx::assets {
namespace {

Currency zl(double z)
{
    return Currency::fromDouble(z);
}

TEST(AssetPlanChecks, RefusalsBeforeThePlan)
{
    struct Przypadek {
        Currency stawka;
        bool limit;
        Currency kwota;
        Currency rok;
        int rokPrzyjecia;
        const char* tekst;   // nullptr: no refusal
        bool doKwoty;
    };
    const Przypadek przypadki[] = {
        {Currency(), false, {}, {}, 2020, "Nie można utworzyć planu amortyzacji przy stawce amortyzacji równej zero!",
         false},
        {zl(10), true, {}, {}, 2010,
         "Limit 100 000 € został wyczerpany. Przed utworzeniem planu amortyzacji zmień strategię amortyzacji.", false},
        {zl(10), true, {}, {}, 2009,
         "Limit 100 000 € został wyczerpany. Przed utworzeniem planu amortyzacji zmień strategię amortyzacji.", false},
        {zl(10), true, {}, {}, 2011,
         "Limit 50 000 € został wyczerpany. Przed utworzeniem planu amortyzacji zmień strategię amortyzacji.", false},
        {zl(10), true, {}, zl(5), 2011, "Kwota do odpisu w ramach tego ŚT musi być większa od zera", true},
        {zl(10), true, zl(1), {}, 2011, nullptr, false},
        // With the limit box hidden a zero amount is no obstacle.
        {zl(10), false, {}, {}, 2011, nullptr, false},
    };
    for (const Przypadek& p : przypadki) {
        const auto o = SprawdzPlan(p.stawka, p.limit, p.kwota, p.rok, p.rokPrzyjecia);
        if (!p.tekst) {
            EXPECT_FALSE(o) << p.rokPrzyjecia;
            continue;
        }
        ASSERT_TRUE(o) << p.tekst;
        EXPECT_EQ(o->Komunikat, QString::fromUtf8(p.tekst));
        EXPECT_EQ(o->DoKwotyWLimicie, p.doKwoty) << p.tekst;
    }
    EXPECT_TRUE(SprawdzPlanMiesiace(0, 0)->startsWith(QStringLiteral("Nie wybrano żadnych miesięcy")));
    EXPECT_TRUE(SprawdzPlanMiesiace(1, 2)->endsWith(QStringLiteral("Plan amortyzacyjny nie zostanie utworzony")));
    EXPECT_FALSE(SprawdzPlanMiesiace(2340, 0));
}

TEST(AssetPlanChecks, TheCallCarriesTheAmountInGroszeExactly)
{
    const WywolaniePlanu w = WywolanieGenerowaniaPlanu(7, Currency::parse(u"12345,67").value());
    EXPECT_EQ(w.Sql, QStringLiteral("exec RV_STGenerujPlanAmortyzacyjny ?, ?, ?, ?"));
    EXPECT_EQ(w.Argumenty, (QVariantList{7, QStringLiteral("18991230"), qlonglong(1234567), 1}));
    // Half a grosz goes away from zero.
    EXPECT_EQ(WywolanieGenerowaniaPlanu(7, Currency::fromRaw(123456750)).Argumenty.value(2), qlonglong(1234568));
    EXPECT_EQ(WywolanieGenerowaniaPlanu(7, Currency()).Argumenty, (QVariantList{7, QStringLiteral("18991230")}));
}

TEST(AssetPlanChecks, WhatThePlanReports)
{
    EXPECT_EQ(KomunikatPoPlanie(0, false, false), QStringLiteral("Tworzenie planu amortyzacji zakończono pomyślnie."));
    EXPECT_EQ(KomunikatPoPlanie(-1, false, false),
              QStringLiteral("Kolejna wyliczona rata amortyzacji jest mniejsza niż 1 grosz. Tworzenie planu "
                             "amortyzacyjnego zostało wstrzymane."));
    EXPECT_EQ(KomunikatPoPlanie(0, true, false),
              QStringLiteral("Tworzenie planu amortyzacji zakończono pomyślnie.\nPrzed uruchomieniem tworzenia planu "
                             "amortyzacji uzupełniono brakujące parametry amortyzacji o wartości domyślne."));
    EXPECT_EQ(KomunikatPoPlanie(0, true, true), QStringLiteral("Tworzenie planu amortyzacji zakończono pomyślnie."));
    EXPECT_EQ(KomunikatPoPlanie(5, false, false), QString());
    EXPECT_EQ(KomunikatMalejRaty(), QStringLiteral("Kolejna wyliczona rata amortyzacji jest mniejsza niż 1 grosz.\n"
                                                   "Tworzenie planu amortyzacyjnego zostało wstrzymane"));
}

TEST(AssetPlanChecks, TheLabelsOfWhereTheAssetStands)
{
    DaneST d;
    d.Wartosc = zl(12000);
    d.NastepnaRata = zl(250.5);
    d.Koniec = QDate(2026, 3, 31);
    d.RodzajKonca = OperacjaZawieszenie;
    StanAmortyzacji s = OpiszStanAmortyzacji(d, false, {});
    EXPECT_EQ(s.Koniec, QStringLiteral("Zawieszenie amortyzacji - marzec 2026"));
    EXPECT_TRUE(s.RataWidoczna);
    EXPECT_EQ(s.Rata, QStringLiteral("250,50"));
    EXPECT_EQ(s.Wartosc, QStringLiteral("12 000,00"));
    d.RodzajKonca = OperacjaRataPlanowana;
    EXPECT_EQ(OpiszStanAmortyzacji(d, false, {}).Koniec, QStringLiteral("Koniec amortyzacji - marzec 2026"));
    d.NastepnaRata = Currency();
    s = OpiszStanAmortyzacji(d, false, {});
    EXPECT_EQ(s.Koniec, QStringLiteral("Amortyzacja zakończona"));
    EXPECT_FALSE(s.RataWidoczna);
    EXPECT_TRUE(s.EtykietaRaty);
    d.Koniec = QDate(1900, 1, 1);
    s = OpiszStanAmortyzacji(d, false, {});
    EXPECT_EQ(s.Koniec, QStringLiteral("Brak planu amortyzacyjnego"));
    EXPECT_FALSE(s.EtykietaRaty);
    EXPECT_EQ(OpiszStanAmortyzacji(d, true, QDate(2025, 5, 20)).Koniec, QStringLiteral("Wykreślony 20.05.2025"));
}

TEST(AssetOperationForm, KindsAndAmountsAsSaved)
{
    EXPECT_EQ(RodzajeOperacjiFormy(), (QList<int>{1, 2, 4, 3, 9, 10, 11, 12, 13}));
    struct Przypadek {
        int rodzaj;
        double wpisana;
        double zapisana;
        double dw;
    };
    const Przypadek przypadki[] = {
        {OperacjaPrzyjecie, -100, 100, 0},   {OperacjaModernizacja, -50, 50, 0},
        {OperacjaRataPlanowana, 100, -100, 0}, {OperacjaRataPlanowanaSzara, 100, -100, 0},
        {OperacjaRata, 100, -100, 7},        {OperacjaZmniejszenie, -20, -20, 0},
        {OperacjaZawieszenie, 100, 0, 0},    {OperacjaWznowienie, -100, 0, 0},
        {OperacjaUmorzenieZPrzeniesienia, 30, -30, 7}, {OperacjaOdpisPreferencyjny, -40, -40, 7},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(KwotaOperacjiDoZapisu(p.rodzaj, zl(p.wpisana)), zl(p.zapisana)) << p.rodzaj;
        EXPECT_EQ(KwotaDWDoZapisu(p.rodzaj, zl(-7)), zl(p.dw)) << p.rodzaj;
    }
    EXPECT_EQ(RodzajDoZapisu(OperacjaRataPlanowanaSzara), OperacjaRataPlanowana);
    EXPECT_EQ(RodzajDoZapisu(OperacjaRata), OperacjaRata);
    // Only a planned instalment turned into another kind asks.
    EXPECT_TRUE(PytajOZmianeRatyPlanowanej(OperacjaRataPlanowanaSzara, OperacjaRata));
    EXPECT_TRUE(PytajOZmianeRatyPlanowanej(OperacjaRataPlanowana, OperacjaZmniejszenie));
    EXPECT_FALSE(PytajOZmianeRatyPlanowanej(OperacjaRataPlanowanaSzara, OperacjaRataPlanowana));
    EXPECT_FALSE(PytajOZmianeRatyPlanowanej(OperacjaRata, OperacjaZmniejszenie));
    EXPECT_FALSE(PytajOZmianeRatyPlanowanej(-1, OperacjaRata));
}

TEST(AssetOperationForm, TheRefusalsOfOk)
{
    const QDate przyjecie(2012, 3, 5);
    struct Przypadek {
        QDate data;
        int rodzaj;
        bool niematerialna;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {QDate(2012, 3, 4), OperacjaRata, false,
         "Data operacji nie może być wcześniejsza od daty przyjęcia do użytkowania (05 marzec 2012)"},
        {QDate(2012, 3, 6), OperacjaPrzyjecie, false, "Wprowadzona data jest różna od daty przyjęcia w Danych Podstawowych"},
        {przyjecie, OperacjaPrzyjecie, false, nullptr},
        {QDate(2013, 1, 31), OperacjaOdpisPreferencyjny, false,
         "Odpis preferencyjny musi być dokonany w roku przyjęcia do użytkowania"},
        {QDate(2012, 12, 31), OperacjaOdpisPreferencyjny, false, nullptr},
        {QDate(2012, 6, 1), OperacjaModernizacja, true, "Nie można modernizować wartości niematerialnych lub prawnych"},
        {QDate(2012, 6, 1), OperacjaModernizacja, false, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        const auto o = SprawdzOperacje({p.data, p.rodzaj, przyjecie, p.niematerialna});
        if (p.tekst)
            EXPECT_EQ(o.value_or(QString()), QString::fromUtf8(p.tekst));
        else
            EXPECT_FALSE(o) << p.rodzaj;
    }
}

TEST(AssetOperationsPrint, TitleAndPeriod)
{
    EXPECT_EQ(TytulWydrukuOperacji(true, false) + OkresWydrukuOperacji(true, 2012),
              QStringLiteral("Plan amortyzacyjny środka trwałego (pozycje za rok 2012)."));
    EXPECT_EQ(TytulWydrukuOperacji(false, true) + OkresWydrukuOperacji(false, 2012),
              QStringLiteral("Operacje wartości niematerialnej lub prawnej (wszystkie pozycje)."));
}

TEST(AssetUnverifiedLinks, TheExplanationHasItsHeadingAndSevenParagraphs)
{
    const QStringList czesci = WyjasnienieNiezweryfikowanychDokumentow().split(u'|');
    ASSERT_EQ(czesci.size(), 8);
    EXPECT_EQ(czesci.at(0), QStringLiteral("Wyjaśnienie ostrzeżenia"));
    EXPECT_EQ(czesci.at(1),
              QStringLiteral("Program QX-PeLtO po aktualizacji do wersji 7.806 podjął próbę automatycznego "
                             "przypisania do operacji przyjęcia środka trwałego dokumentu zakupu oraz dokumentów do "
                             "operacji modernizacji środka trwałego, jak też i do dokumentów wydatków na środek "
                             "trwały."));
    EXPECT_EQ(czesci.at(2),
              QStringLiteral("Aby rozliczać środek trwały zgodnie z art 24d PDOF, przypisania te należy zweryfikować: "
                             "dla operacji przyjęcia na zakładce \"Płatności-rozliczenia\" karty środka trwałego, dla "
                             "operacji modernizacji i wydatków przez ich poprawienie."));
    EXPECT_EQ(czesci.at(6),
              QStringLiteral("Przed zapisaniem należy potwierdzić weryfikację, zaznaczając pole<LineBreak/><Bold><Span "
                             "Foreground=\"Yellow\" Background=\"Red\">Zweryfikowano powiązanie (lub jego brak) "
                             "operacji z dokumentem księgowym</Span></Bold>"));
    EXPECT_TRUE(czesci.at(7).contains(QStringLiteral("\"Nie podlega art 24d PDOF\"")));
}

} // namespace
} // namespace qx::assets

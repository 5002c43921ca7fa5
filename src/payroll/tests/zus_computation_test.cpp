// SPDX-License-Identifier: GPL-3.0-or-later
// The pay computation on its golden cases: the rules' own and cases worked
// out by hand from the law of each year.
#include "payroll/zus_rates.h"
#include <gtest/gtest.h>

namespace qx::payroll {
namespace {

Currency k(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// E 19.52, RP 6.50, RU 1.50, C 2.45, W 1.67, P 9.00; O 7.75 until 2021, 0 after.
TStawkiZUS stawki(bool po2021)
{
    TStawkiZUS s;
    s.Emerytalne = k("19.52");
    s.Rentowe_Platnik = k("6.5");
    s.Rentowe_Ubezp = k("1.5");
    s.Chorobowe = k("2.45");
    s.Wypadkowe = k("1.67");
    s.Zdrowotne_P = k("9");
    s.Zdrowotne_O = po2021 ? Currency() : k("7.75");
    return s;
}

TSkladnikiZUS wszystkie(const char* brutto, QDate data)
{
    TSkladnikiZUS s;
    s.OEmerytalne = s.ORentowe = s.OChorobowe = s.OWypadkowe = s.OZdrowotne = true;
    s.Brutto = k(brutto);
    s.DataObliczenia = data;
    return s;
}

// The civil-law contract with 20 % costs.
TSkladnikiZUS umowa(QDate data, const char* stawka)
{
    TSkladnikiZUS s = wszystkie("1000", data);
    s.PodstawaEmerytalnaRentowa = KodUmowyCywilnej;
    s.KosztyProcentowe = true;
    s.ProcentKosztow = k("20");
    s.Stawka_Podatku = k(stawka);
    return s;
}

TSkladnikiZUS etat(const char* brutto, QDate data, const char* odliczenie, const char* stawka)
{
    TSkladnikiZUS s = wszystkie(brutto, data);
    s.Koszt_Uzyskania = k("250");
    s.Odliczenie_Od_Podatku = k(odliczenie);
    s.Stawka_Podatku = k(stawka);
    return s;
}

TEST(ObliczSkladkiZUS, CivilContractWithPercentCosts)
{
    TStawkiZUS st;
    st.Emerytalne = k("19.52");
    st.Rentowe_Ubezp = k("1.5");
    st.Chorobowe = k("2.45");
    TSkladnikiZUS s = umowa({2005, 6, 30}, "19");
    ObliczSkladkiZUS(s, st);
    EXPECT_EQ(s.SEU, k("97.60"));
    EXPECT_EQ(s.SEP, s.SEU);
    EXPECT_EQ(s.SRU, k("15.00"));
    EXPECT_EQ(s.SCU, k("24.50"));
    EXPECT_EQ(s.Koszt_Uzyskania, k("172.58"));
    EXPECT_EQ(s.POOP, k("690"));
}

struct Zaliczka {
    QDate data;
    const char* odliczenie;
    const char* przed;
    const char* zaliczka;
};

TEST(ObliczSkladkiZUS, AdvanceRoundsToTenGroszeUntil2005AndToZlotyAfter)
{
    const Zaliczka przypadki[] = {
        {{2005, 12, 31}, "66.55", "123.45", "123.50"},
        {{2006, 1, 1}, "66.55", "123.45", "123.00"},
        {{2006, 1, 1}, "66.50", "123.50", "124.00"},
    };
    for (const auto& p : przypadki) {
        TSkladnikiZUS s;
        s.Brutto = k("1000");
        s.Stawka_Podatku = k("19");
        s.Odliczenie_Od_Podatku = k(p.odliczenie);
        s.DataObliczenia = p.data;
        ObliczSkladkiZUS(s, stawki(false));
        EXPECT_EQ(s.PodatekPrzedOdliczeniem, k(p.przed)) << p.data.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(s.Zaliczka_Na_Podatek, k(p.zaliczka)) << p.data.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Pobrane, Currency());
    }
}

struct Wynik {
    const char* nazwa;
    TSkladnikiZUS s;
    const char *zusu, *zusp, *poop, *puzd, *przed, *pobrane, *odliczone, *zaliczka, *naleznosc;
};

TSkladnikiZUS ryczaltZdrowotne()
{
    TSkladnikiZUS s;
    s.OZdrowotne = true;
    s.Brutto = k("200");
    s.PodstawaEmerytalnaRentowa = KodUmowyRyczaltowej;
    s.Stawka_Podatku = k("12");
    s.DataObliczenia = {2024, 3, 31};
    return s;
}

TEST(ObliczSkladkiZUS, PayOfEachYearsLaw)
{
    const Wynik przypadki[] = {
        {"2021 etat", etat("4000", {2021, 6, 30}, "43.76", "17"), "548.40", "717.20", "3202", "3451.60", "500.58",
         "310.64", "267.50", "233", "2907.96"},
        {"2024 minimalna", etat("4242", {2024, 1, 31}, "300", "12"), "581.58", "760.59", "3410", "3660.42", "109.20",
         "329.44", "0", "109", "3221.98"},
        {"2024 limit", etat("1060.50", {2024, 1, 31}, "300", "12"), "145.39", "190.14", "665", "915.11", "0",
         "69.29", "0", "0", "845.82"},
        {"2023 etat", etat("3490", {2023, 1, 31}, "300", "12"), "478.48", "625.75", "2762", "3011.52", "31.44",
         "271.04", "0", "31", "2709.48"},
        {"2024 umowa", umowa({2024, 5, 31}, "12"), "137.10", "179.30", "690", "862.90", "82.80", "77.66", "0", "83",
         "702.24"},
        {"2021 umowa", umowa({2021, 5, 31}, "17"), "137.10", "179.30", "690", "862.90", "117.30", "77.66", "66.87",
         "50", "735.24"},
        {"2024 ryczałt", ryczaltZdrowotne(), "0", "0", "200", "200.00", "24.00", "18.00", "0", "24", "158.00"},
    };
    for (const auto& p : przypadki) {
        TSkladnikiZUS s = p.s;
        ObliczSkladkiZUS(s, stawki(s.DataObliczenia.year() > 2021));
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(s.ZUSU(), k(p.zusu));
        EXPECT_EQ(s.ZUSP(), k(p.zusp));
        EXPECT_EQ(s.POOP, k(p.poop));
        EXPECT_EQ(s.PUZD, k(p.puzd));
        EXPECT_EQ(s.PodatekPrzedOdliczeniem, k(p.przed));
        EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Pobrane, k(p.pobrane));
        EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Odliczone, k(p.odliczone));
        EXPECT_EQ(s.Zaliczka_Na_Podatek, k(p.zaliczka));
        EXPECT_EQ(s.Naleznosc, k(p.naleznosc));
    }
}

TEST(ObliczSkladkiZUS, HealthStaysDeductibleUntil2021EvenWhenTheRowSaysOtherwise)
{
    // From 2022 a stale deductible rate in the rates changes nothing.
    TSkladnikiZUS s = etat("4242", {2024, 1, 31}, "300", "12");
    ObliczSkladkiZUS(s, stawki(false));
    EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Odliczone, Currency());
    EXPECT_EQ(s.Zaliczka_Na_Podatek, k("109"));
}

TEST(ObliczSkladkiZUS, SwitchesAndBases)
{
    // Pension and disability off: no base even when one is given.
    TSkladnikiZUS s = wszystkie("1000", {2021, 1, 31});
    s.OEmerytalne = s.ORentowe = false;
    s.PodstawaEmerytalnaRentowa = k("800");
    ObliczSkladkiZUS(s, stawki(false));
    EXPECT_EQ(s.PUER, Currency());
    EXPECT_EQ(s.SEP + s.SEU + s.SRP + s.SRU, Currency());
    EXPECT_EQ(s.PUCW, k("1000"));

    // An explicit base of 0: no pension nor disability contributions.
    s = wszystkie("1000", {2021, 1, 31});
    s.PodstawaEmerytalnaRentowa = Currency();
    ObliczSkladkiZUS(s, stawki(false));
    EXPECT_EQ(s.PUER, Currency());
    EXPECT_EQ(s.SEU + s.SRP + s.SRU, Currency());
    EXPECT_EQ(s.SCU, k("24.50"));

    // Sickness and accident off: no sickness and accident base.
    s = wszystkie("1000", {2021, 1, 31});
    s.OChorobowe = s.OWypadkowe = false;
    ObliczSkladkiZUS(s, stawki(false));
    EXPECT_EQ(s.PUCW, Currency());
    EXPECT_EQ(s.SEU, s.SEP);
}

TEST(ObliczSkladkiZUS, EqualHealthRatesCollectWhatIsDeductedWithinTheTax)
{
    TStawkiZUS st = stawki(false);
    st.Zdrowotne_O = st.Zdrowotne_P;
    for (const char* brutto : {"1000", "300", "5000"}) {
        TSkladnikiZUS s = etat(brutto, {2020, 3, 31}, "43.76", "17");
        ObliczSkladkiZUS(s, st);
        EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Pobrane, s.Ubezpieczenie_Zdrowotne_Odliczone) << brutto;
        EXPECT_LE(s.Ubezpieczenie_Zdrowotne_Odliczone, s.PodatekPrzedOdliczeniem) << brutto;
    }
}

TEST(ObliczSkladkiZUS, NegativeBasesBecomeZeroAndTheAccountCopyIsOptional)
{
    TSkladnikiZUS s = wszystkie("100", {2021, 1, 31});
    s.Koszt_Uzyskania = k("250");
    s.Skladnik_Nie_Objety_Zus = k("50");
    s.SumaZasilkow = k("300");
    s.Stawka_Podatku = k("17");
    s.Na_Konto_Osobiste = k("1.23");
    ObliczSkladkiZUS(s, stawki(false));
    EXPECT_EQ(s.POOP, Currency());
    EXPECT_EQ(s.PUZD, Currency());
    EXPECT_EQ(s.PodatekPrzedOdliczeniem, Currency());
    EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Pobrane, Currency());
    EXPECT_EQ(s.Na_Konto_Osobiste, k("1.23"));

    s = etat("4000", {2021, 6, 30}, "43.76", "17");
    s.Na_Konto_Wszystko = true;
    ObliczSkladkiZUS(s, stawki(false));
    EXPECT_EQ(s.Na_Konto_Osobiste, s.Naleznosc);
}

} // namespace
} // namespace qx::payroll

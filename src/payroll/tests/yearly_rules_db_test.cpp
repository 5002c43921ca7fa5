// SPDX-License-Identifier: GPL-3.0-or-later
// The pay's rules of the years a new database holds, as golden tables on
// its own rates: the year's cap of the pension and disability base, the
// month that crosses the tax threshold, scales that change within a year,
// and FP below the minimum wage for employees, contracts and owners.
#include "owners/zus_settlement.h"
#include "payroll/contracts.h"
#include "payroll/payroll_lines.h"
#include "payroll/payroll_summary.h"
#include "payroll/rate_tables.h"
#include "payroll/zus_rates.h"
#include "platform/db/connection.h"
#include "support/program_database.h"

namespace qx::test {
namespace yearly_rules_db_test {
namespace {

using namespace qx::payroll;

Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class YearlyRules : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        BiezaceStawkiZUS = {};
        for (int id : {5, 6, 7})
            edit().exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1, PESEL) "
                                       "values (?, 1, ?, 'Jan', '80010112345')"),
                        qx::db::Params(QVariantList{id, QStringLiteral("Pracownik %1").arg(id)}));
    }
    void TearDown() override
    {
        BiezaceStawkiZUS = {};
        ProgramDatabaseTest::TearDown();
    }
    void lista(int id, const QDate& data)
    {
        edit().exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values (?, 1, ?, ?)"),
                    qx::db::Params(QVariantList{id, QString::number(id), data}));
    }
    // The line as the line form makes it: the rates of the list's date, the
    // employee's earlier lists and the scale, then saved.
    TSkladnikiZUS zapisz(TPozycjaListy& p, const QDate& data, TStawkaPodatku* rok = nullptr)
    {
        EXPECT_TRUE(PobierzStawkiZUS(edit(), 1, data));
        const TStawkaPodatku r = UstalStawkePodatku(edit(), p.IdPracownika, p.IdNaglowka, data);
        p.StawkaPodatku = r.Stawka;
        const TSkladnikiZUS s = ObliczPozycje(p, {}, BiezaceStawkiZUS, data, r);
        p.ZaliczkaNaPodatek = s.Zaliczka_Na_Podatek;
        p.ZdrowotnePobrane = s.Ubezpieczenie_Zdrowotne_Pobrane;
        p.ZdrowotneOdliczone = s.Ubezpieczenie_Zdrowotne_Odliczone;
        p.Naleznosc = s.Naleznosc;
        WstawPozycje(edit(), p);
        if (rok)
            *rok = r;
        return s;
    }
    static TPozycjaListy linia(int id, int lista, int pracownik, const char* placa, const char* koszty,
                               const char* odliczenie, bool ubezpieczenia = true)
    {
        TPozycjaListy p;
        p.Id = id;
        p.IdNaglowka = lista;
        p.IdPracownika = pracownik;
        p.PlacaZasadnicza = zl(placa);
        p.KosztUzyskania = zl(koszty);
        p.OdliczenieOdPodatku = zl(odliczenie);
        p.OEmerytalne = p.ORentowe = p.OChorobowe = p.OWypadkowe = p.OZdrowotne = ubezpieczenia;
        p.ObliczajAutomatycznie = true;
        return p;
    }
    Currency funduszListy(int idListy, bool fp)
    {
        const auto s = WczytajSumyZestawienia(edit(), idListy);
        EXPECT_TRUE(s);
        if (!s)
            return {};
        const TStawkiZUS st = BiezaceStawkiZUS;
        return Zaokraglij(Currency::mulDiv(fp ? s->FP : s->FGSP, fp ? st.FP : st.FGSP, Currency::fromWhole(100)),
                          Currency::fromGrosze(1));
    }
};

// What a new database holds: the minimum wage with its mid-year changes,
// the cap of each year, and the scales of 2019-2025 from their dates.
TEST_P(YearlyRules, NewDatabaseHoldsTheRatesOfTheYears)
{
    struct {
        QDate data;
        const char* placa;
        const char* limit;
    } const zus[] = {
        {{2021, 1, 1}, "2800", "157770"},  {{2022, 12, 31}, "3010", "177660"}, {{2023, 6, 30}, "3490", "208050"},
        {{2023, 7, 1}, "3600", "208050"},  {{2024, 6, 30}, "4242", "234720"},  {{2024, 7, 1}, "4300", "234720"},
        {{2025, 12, 31}, "4666", "260190"},
    };
    for (const auto& z : zus) {
        SCOPED_TRACE(z.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(PlacaMinimalna(edit(), z.data), zl(z.placa));
        ASSERT_TRUE(PobierzStawkiZUS(edit(), 1, z.data));
        EXPECT_EQ(BiezaceStawkiZUS.Placa_Minimalna, zl(z.placa));
        EXPECT_EQ(BiezaceStawkiZUS.Roczny_Limit_Podstawy, zl(z.limit));
        EXPECT_EQ(BiezaceStawkiZUS.Emerytalne, zl("19.52"));
        EXPECT_EQ(BiezaceStawkiZUS.FP, zl("2.45"));
        EXPECT_EQ(BiezaceStawkiZUS.FGSP, zl("0.10"));
        EXPECT_EQ(BiezaceStawkiZUS.Zdrowotne_O, z.data.year() < 2022 ? zl("7.75") : Currency());
    }
    EXPECT_EQ(PlacaMinimalna(edit(), {2020, 12, 31}), Currency());

    struct {
        QDate data;
        const char* stawka;
        const char* prog;
        const char* kwota;
    } const skale[] = {
        {{2019, 9, 30}, "18", "85528", "46.33"},  {{2019, 10, 1}, "17", "85528", "43.76"},
        {{2021, 12, 31}, "17", "85528", "43.76"}, {{2022, 6, 30}, "17", "120000", "425"},
        {{2022, 7, 1}, "12", "120000", "300"},    {{2025, 1, 1}, "12", "120000", "300"},
    };
    for (const auto& s : skale) {
        SCOPED_TRACE(s.data.toString(Qt::ISODate).toStdString());
        const TSkalaPodatku k = SkalaPodatku(edit(), s.data);
        ASSERT_EQ(k.Progi.size(), 2);
        EXPECT_EQ(k.Progi[0], (TProgPodatku{Currency(), zl(s.stawka)}));
        EXPECT_EQ(k.Progi[1], (TProgPodatku{zl(s.prog), zl("32")}));
        EXPECT_EQ(k.KwotaZmniejszajaca, zl(s.kwota));
    }
    EXPECT_TRUE(SkalaPodatku(edit(), {2018, 12, 31}).Progi.isEmpty());
}

// 12 lists of 25 000,00 in 2024 (costs 250, reducing amount 300): the base
// reaches the year's cap of 234 720 in October (art. 19 ust. 1 of the
// social-insurance system act), the month's income crosses 120 000 in June
// (art. 32 ust. 1 of the income-tax act). FP and FGŚP take the base before
// the cap (art. 104 ust. 1 of the employment-promotion act, art. 29 ust. 1
// of the act on employees' claims).
TEST_P(YearlyRules, YearsCapOf2024MonthByMonth)
{
    struct Miesiac {
        const char *puer, *seu, *sru, *srp, *scu, *swp, *zdrowotne, *zaliczka, *naleznosc;
    };
    const Miesiac styczen{"25000", "2440", "375", "1625", "612.50", "417.50", "1941.53", "2259", "17371.97"};
    const Miesiac lipiec{"25000", "2440", "375", "1625", "612.50", "417.50", "1941.53", "6523", "13107.97"};
    const Miesiac listopad{"0", "0", "0", "0", "612.50", "417.50", "2194.88", "7424", "14768.62"};
    const Miesiac miesiace[12] = {
        styczen, styczen, styczen, styczen, styczen,
        {"25000", "2440", "375", "1625", "612.50", "417.50", "1941.53", "3846", "15784.97"},
        lipiec, lipiec, lipiec,
        {"9720", "948.67", "145.80", "631.80", "612.50", "417.50", "2096.37", "7074", "14122.66"},
        listopad, listopad,
    };
    Currency pracownika;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const Miesiac& o = miesiace[m - 1];
        const QDate data = QDate(2024, m, 1).addMonths(1).addDays(-1);
        lista(m, data);
        TPozycjaListy p = linia(100 + m, m, 5, "25000", "250", "300");
        const TSkladnikiZUS s = zapisz(p, data);
        const TPozycjaListy w = WczytajPozycje(edit(), 100 + m);
        EXPECT_EQ(w.PUER, zl(o.puer));
        EXPECT_EQ(w.PodstawaFunduszy, zl("25000"));
        EXPECT_EQ(w.SEU, zl(o.seu));
        EXPECT_EQ(w.SEP, zl(o.seu));
        EXPECT_EQ(w.SRU, zl(o.sru));
        EXPECT_EQ(w.SRP, zl(o.srp));
        EXPECT_EQ(w.SCU, zl(o.scu));
        EXPECT_EQ(w.SWP, zl(o.swp));
        EXPECT_EQ(w.ZdrowotnePobrane, zl(o.zdrowotne));
        EXPECT_EQ(w.ZaliczkaNaPodatek, zl(o.zaliczka));
        EXPECT_EQ(w.Naleznosc, zl(o.naleznosc));
        EXPECT_EQ(s.Naleznosc, zl(o.naleznosc));
        EXPECT_EQ(w.StawkaPodatku, m <= 5 ? zl("12") : zl("32"));
        EXPECT_EQ(funduszListy(m, true), zl("612.50"));
        EXPECT_EQ(funduszListy(m, false), zl("25"));
        pracownika += w.SEU + w.SRU;
    }
    EXPECT_EQ(pracownika, zl("26429.47"));

    // The firm's settlement of November: no pension base is left, FP and
    // FGŚP stay.
    ASSERT_TRUE(PobierzStawkiZUS(edit(), 1, {2024, 11, 1}));
    owners::KwotyRozliczeniaZUS k{};
    k[0] = BiezaceStawkiZUS.Wypadkowe;
    k[1] = BiezaceStawkiZUS.FP;
    k[2] = BiezaceStawkiZUS.FGSP;
    owners::RozliczenieZUS(edit(), 1, true, {2024, 11, 1}, {2024, 11, 30}, k, 0);
    EXPECT_EQ(owners::Kwota(k, 3), Currency());
    EXPECT_EQ(owners::Kwota(k, 17), zl("612.50"));
    EXPECT_EQ(owners::Kwota(k, 5), zl("612.50"));
    EXPECT_EQ(owners::Kwota(k, 6), zl("25"));
}

// What is left of the cap is counted per employee from his lists dated
// before; the hand-typed reduced base stays what the line is charged on.
TEST_P(YearlyRules, CapIsTheEmployeesAndATypedReductionOverridesIt)
{
    lista(1, {2024, 10, 31});
    for (int pracownik : {5, 7})
        edit().exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                                   "PUER) values (?, 1, 1, ?, ?)"),
                    qx::db::Params(QVariantList{80 + pracownik, pracownik, qlonglong(zl("234000").raw())}));
    lista(2, {2024, 11, 30});
    TPozycjaListy reczna = linia(91, 2, 5, "25000", "250", "300");
    reczna.ObnizeniePodstawy = true;
    reczna.ObnizenieKwota = zl("1000");
    zapisz(reczna, {2024, 11, 30});
    EXPECT_EQ(reczna.PUER, zl("1000"));
    EXPECT_EQ(reczna.SEU, zl("97.60"));
    EXPECT_EQ(reczna.PodstawaFunduszy, zl("25000"));
    TPozycjaListy inny = linia(92, 2, 6, "25000", "250", "300");
    zapisz(inny, {2024, 11, 30});
    EXPECT_EQ(inny.PUER, zl("25000"));
    TPozycjaListy reszta = linia(93, 2, 7, "25000", "250", "300");
    zapisz(reszta, {2024, 11, 30});
    EXPECT_EQ(reszta.PUER, zl("720"));
    EXPECT_EQ(reszta.SRU, zl("10.80"));
    // In December nothing is left: 234 000 and the typed 1 000 passed it.
    lista(3, {2024, 12, 31});
    TPozycjaListy grudzien = linia(94, 3, 5, "25000", "250", "300");
    zapisz(grudzien, {2024, 12, 31});
    EXPECT_EQ(grudzien.PUER, Currency());
    EXPECT_EQ(grudzien.SEU, Currency());
    EXPECT_EQ(grudzien.SCU, zl("612.50"));
}

// The advance of the month that crosses the first bracket: until 2019 at
// the rate of the month's start, from 2020 in two parts (art. 32 ust. 1 of
// the income-tax act in its wording from 2020; from July 2022 at 12 %, the
// act of 9 June 2022). The earlier income is one list's gross; the month's
// line has no insurances and no costs.
TEST_P(YearlyRules, MonthThatCrossesTheThreshold)
{
    struct {
        const char* opis;
        QDate wczesniej, data;
        const char *dochod, *placa, *odliczenie, *zaliczka, *stawka, *zmniejszajaca;
    } const przypadki[] = {
        {"2019: the whole month at 18 %", {2019, 5, 31}, {2019, 6, 28}, "80000", "10000", "46.33", "1754", "18", "46.33"},
        {"2021: 17 % and 32 %", {2021, 5, 31}, {2021, 6, 28}, "80000", "10000", "43.76", "2327", "32", "43.76"},
        {"June 2022: 17 % and 32 %", {2022, 5, 31}, {2022, 6, 30}, "110000", "20000", "425", "4475", "32", "425"},
        {"July 2022: 12 % and 32 %", {2022, 6, 30}, {2022, 7, 29}, "110000", "20000", "300", "4100", "32", "300"},
        {"July 2022 below the bracket", {2022, 6, 30}, {2022, 7, 29}, "0", "10000", "300", "900", "12", "300"},
        {"2024: above it from the start", {2024, 5, 31}, {2024, 6, 28}, "130000", "10000", "300", "2900", "32", "300"},
    };
    // A new database holds ZUS rates from 2021 only.
    edit().exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, CHOROBOWE, "
                               "WYPADKOWE, ZDROWOTNE_P, ZDROWOTNE_O, FP, FGSP) values ('2019-01-01', 195200, 65000, 15000, "
                               "24500, 16700, 90000, 77500, 24500, 1000)"));
    int id = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        edit().exec(QStringLiteral("delete from RV_POZYCJA_LISTY_PLAC"));
        edit().exec(QStringLiteral("delete from RV_LISTA_PLAC"));
        lista(1, c.wczesniej);
        edit().exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                                   "BRUTTO) values (?, 1, 1, 5, ?)"),
                    qx::db::Params(QVariantList{++id, qlonglong(zl(c.dochod).raw())}));
        lista(2, c.data);
        TPozycjaListy p = linia(++id, 2, 5, c.placa, "0", c.odliczenie, false);
        TStawkaPodatku rok;
        zapisz(p, c.data, &rok);
        EXPECT_EQ(rok.Skala.KwotaZmniejszajaca, zl(c.zmniejszajaca));
        EXPECT_EQ(WczytajPozycje(edit(), id).ZaliczkaNaPodatek, zl(c.zaliczka));
        EXPECT_EQ(WczytajPozycje(edit(), id).StawkaPodatku, zl(c.stawka));
    }
}

// A list copied into the second half of 2022 takes the new scale's
// reducing amount where the line had the old one's in full; a part of it,
// or none, stays as it was.
TEST_P(YearlyRules, CopiedListTakesTheReducingAmountOfItsDate)
{
    struct {
        QDate zrodlo, nowa;
        const char *odliczenie, *po;
    } const przypadki[] = {
        {{2022, 6, 30}, {2022, 7, 29}, "425", "300"},
        {{2021, 12, 31}, {2022, 1, 31}, "43.76", "425"},
        {{2022, 6, 30}, {2022, 7, 29}, "0", "0"},
        {{2023, 12, 29}, {2024, 1, 31}, "150", "150"},
        {{2022, 5, 31}, {2022, 6, 30}, "425", "425"},
    };
    int id = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.odliczenie);
        edit().exec(QStringLiteral("delete from RV_POZYCJA_LISTY_PLAC"));
        edit().exec(QStringLiteral("delete from RV_LISTA_PLAC"));
        lista(1, c.zrodlo);
        TPozycjaListy p = linia(++id, 1, 5, "6000", "250", c.odliczenie);
        zapisz(p, c.zrodlo);
        const int kopia = ++id;
        ASSERT_EQ(KopiujPozycjeListy(edit(), 1, 2, c.nowa, c.nowa, [kopia] { return kopia; }, c.nowa), 1);
        lista(2, c.nowa);
        TPozycjaListy k = WczytajPozycje(edit(), kopia);
        EXPECT_EQ(k.OdliczenieOdPodatku, zl(c.po));
        // Opened on the new list, the line takes the rate of the new scale.
        edit().exec(QStringLiteral("delete from RV_POZYCJA_LISTY_PLAC where ID = ?"), qx::db::Params(QVariantList{kopia}));
        zapisz(k, c.nowa);
        EXPECT_EQ(k.StawkaPodatku, c.nowa >= QDate(2022, 7, 1) ? zl("12") : zl("17"));
    }
}

// FP is due only from a month's base of at least the minimum wage in force
// (art. 104 ust. 1 of the employment-promotion act): the employee's lines
// of the month's lists together, FGŚP always.
TEST_P(YearlyRules, PayrollFundsBelowTheMinimumWage)
{
    lista(1, {2024, 1, 31});
    lista(2, {2024, 1, 15});
    TPozycjaListy a = linia(1, 1, 5, "4242", "250", "300");
    TPozycjaListy b = linia(2, 1, 6, "3000", "250", "300");
    TPozycjaListy c1 = linia(3, 1, 7, "2000", "250", "300");
    TPozycjaListy c2 = linia(4, 2, 7, "2500", "250", "300");
    for (TPozycjaListy* p : {&a, &b, &c1, &c2})
        zapisz(*p, p->IdNaglowka == 1 ? QDate(2024, 1, 31) : QDate(2024, 1, 15));
    auto s = WczytajSumyZestawienia(edit(), 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->FP, zl("6242"));
    EXPECT_EQ(s->FGSP, zl("9242"));
    s = WczytajSumyZestawienia(edit(), 2);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->FP, zl("2500"));

    // 4 250,00 reaches the wage of June 2024, not that of July.
    lista(3, {2024, 6, 28});
    lista(4, {2024, 7, 31});
    TPozycjaListy czerwiec = linia(5, 3, 5, "4250", "250", "300");
    TPozycjaListy lipiec = linia(6, 4, 6, "4250", "250", "300");
    zapisz(czerwiec, {2024, 6, 28});
    zapisz(lipiec, {2024, 7, 31});
    ASSERT_TRUE(PobierzStawkiZUS(edit(), 1, {2024, 6, 28}));
    EXPECT_EQ(funduszListy(3, true), zl("104.13"));
    ASSERT_TRUE(PobierzStawkiZUS(edit(), 1, {2024, 7, 31}));
    EXPECT_EQ(funduszListy(4, true), Currency());
    EXPECT_EQ(funduszListy(4, false), zl("4.25"));
}

// A mandate contract's bills: FP in the bills' view only where the
// contractor's bills of the month reach the minimum wage of the bill's
// date.
TEST_P(YearlyRules, BillsFundBelowTheMinimumWage)
{
    edit().exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA, RODZAJ_UMOWY, "
                               "STAWKA_PODATKOWA, KWOTA) values (7, 1, '7/2024', '2024-01-02', 5, 1, 120000, 0)"));
    TUmowaHarmonogramu u;
    u.IdUmowy = 7;
    u.IdPracownika = 5;
    u.Numer = QStringLiteral("7/2024");
    u.Ubezpieczenia = {true, true, true, true, true};
    u.ProcentKosztow = zl("20");
    u.StawkaPodatku = zl("12");
    struct {
        int id;
        QDate data;
        const char *kwota, *fp;
    } const rachunki[] = {
        {1, {2024, 3, 10}, "1000", "0"},     {2, {2024, 4, 10}, "5000", "122.50"}, {3, {2024, 5, 5}, "2500", "61.25"},
        {4, {2024, 5, 25}, "2500", "61.25"}, {5, {2024, 6, 10}, "4250", "104.13"}, {6, {2024, 7, 10}, "4250", "0"},
    };
    for (const auto& r : rachunki) {
        ASSERT_TRUE(PobierzStawkiZUS(edit(), 1, r.data));
        TRachunekUmowy b = RachunekRaty(u, {zl(r.kwota), {}, r.data, QString::number(r.id)}, BiezaceStawkiZUS);
        b.Id = r.id;
        WstawRachunek(edit(), b);
    }
    for (const auto& r : rachunki) {
        SCOPED_TRACE(r.id);
        auto w = edit().exec(QStringLiteral("select KWOTA_FP, KWOTA_FGSP, RAZEM_ZD_FPFGSP - ZUSU - ZUSP - RAZEM_ZD from "
                                            "RV_V_RACHUNKI_UMOWY_ZT where ID = ?"),
                             qx::db::Params(QVariantList{r.id}));
        ASSERT_FALSE(w.eof());
        EXPECT_EQ(Currency::fromStored(w.value(0)), zl(r.fp));
        EXPECT_EQ(Currency::fromStored(w.value(2)), zl(r.fp) + Currency::fromStored(w.value(1)));
        EXPECT_NE(Currency::fromStored(w.value(1)), Currency());
    }
}

// An owner on the preferential base of 2021 (30 % of the minimum wage, 840)
// pays no FP; on the standard base he does.
TEST_P(YearlyRules, OwnersPreferentialBaseHasNoFund)
{
    edit().exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, PESEL, ID_SZEFA, ROZLICZAJ_ZUS, "
                               "SPOSOB_ROZLICZANIA_ZUS, ID_FIRMY_POWIAZANEJ, EMERYTALNE, RENTOWE, CHOROBOWE, WYPADKOWE, "
                               "ZDROWOTNE, TYTUL_UBEZPIECZENIA_KOD) values (10, 'Nowak', 'Jan', '70010112345', 0, 1, 1, "
                               "0, 1, 1, 1, 1, 1, '0570')"));
    // The test's standard base in place of those a new database holds.
    edit().exec(QStringLiteral("delete from RV_PODSTAWA_ZUS_UDZIALOWCA where ID_UDZIALOWCA = 0"));
    edit().exec(QStringLiteral("insert into RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                               "CHOROBOWE_MAX) values (0, '2021-01-01', 31554000, 42423800, 131475000)"));
    struct {
        const char* podstawa;
        const char *e, *ch, *fp;
    } const przypadki[] = {{"840", "163.97", "20.58", "0"}, {"3155.40", "615.93", "77.31", "77.31"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.podstawa);
        edit().exec(QStringLiteral("delete from RV_PODSTAWA_ZUS_UDZIALOWCA where ID_UDZIALOWCA = 10"));
        edit().exec(QStringLiteral("insert into RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE) "
                                   "values (10, '2021-01-01', ?)"),
                    qx::db::Params(QVariantList{qlonglong(zl(p.podstawa).raw())}));
        ASSERT_TRUE(PobierzStawkiZUS(edit(), 0, {2021, 3, 1}));
        owners::KwotyRozliczeniaZUS k{};
        owners::RozliczenieZUS(edit(), 10, false, {2021, 3, 1}, {2021, 3, 31}, k, 0);
        EXPECT_EQ(owners::Kwota(k, 9), zl(p.e));
        EXPECT_EQ(owners::Kwota(k, 11), zl(p.ch));
        EXPECT_EQ(owners::Kwota(k, 13), zl(p.fp));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, YearlyRules, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace yearly_rules_db_test
} // namespace qx::test

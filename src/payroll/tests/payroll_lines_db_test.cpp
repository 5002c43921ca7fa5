// SPDX-License-Identifier: GPL-3.0-or-later
// Payroll lines in the database: the rate from the earlier lists and the
// scale, the benefits in the gross, the row, the copies, the list's totals
// and the statement for the insured.
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include "payroll/payroll_lines.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include <functional>

namespace qx::test {
namespace payroll_lines_db_test {
namespace {

using namespace qx::payroll;

Currency kw(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// E 19.52, RP 6.5, RU 1.5, C 2.45, W 1.67, Z 9; no deductible health part.
TStawkiZUS stawki2024()
{
    TStawkiZUS s;
    s.Emerytalne = kw("19.52");
    s.Rentowe_Platnik = kw("6.5");
    s.Rentowe_Ubezp = kw("1.5");
    s.Chorobowe = kw("2.45");
    s.Wypadkowe = kw("1.67");
    s.Zdrowotne_P = kw("9");
    return s;
}

// The minimum pay of 2024: 4242.00, costs 250, deduction 300, rate 12.
TPozycjaListy linia2024(int id, int lista)
{
    TPozycjaListy p;
    p.Id = id;
    p.IdNaglowka = lista;
    p.IdPracownika = 5;
    p.PlacaZasadnicza = kw("4242");
    p.KosztUzyskania = kw("250");
    p.OdliczenieOdPodatku = kw("300");
    p.StawkaPodatku = kw("12");
    p.OEmerytalne = p.ORentowe = p.OChorobowe = p.OWypadkowe = p.OZdrowotne = true;
    return p;
}

class PayrollLinesDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        UstawSeparatorDziesietny(u',');
        UstawSeparatorTysiecy(u' ');
        // The tests' own scales in place of those a new database holds.
        edit().exec(QStringLiteral("delete from RV_STAWKA_PD"));
        edit().exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1, PESEL, NIP) "
                                   "values (5, 1, 'Kowalski', 'Jan', '80010112345', '123-456-32-18')"));
    }
    void lista(int id, const QDate& data)
    {
        edit().exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values (?, 1, ?, ?)"),
                    qx::db::Params(QVariantList{id, QString::number(id), data}));
    }
    // A line of the list with that gross and nothing else, or a contract bill.
    void pozycja(int id, int lista, const char* brutto, int typ = 1)
    {
        edit().exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, BRUTTO) "
                                   "values (?, ?, ?, 5, ?)"),
                    qx::db::Params(QVariantList{id, lista, typ, qlonglong(kw(brutto).raw())}));
    }
    void skala(int rok, const char* od, const char* stawka)
    {
        edit().exec(QStringLiteral("insert into RV_STAWKA_PD (ID, ROK, WARTOSC_OD, STAWKA) values (?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{++skala_, rok, qlonglong(kw(od).raw()), qlonglong(kw(stawka).raw())}));
    }
    void swiadczenie(int pozycja, const char* kod, const char* kwota)
    {
        WstawSwiadczenie(edit(), {0, pozycja, QString::fromLatin1(kod), {2024, 3, 1}, {2024, 3, 5}, 5, QString(), kw(kwota)});
    }
    int skala_ = 0;
};

struct Przypadek {
    const char* nazwa;
    const char* podstawa;   // the earlier lists' gross (no contributions or costs)
    QDate dataWczesniejszej;
    const char* stawka;
};

TEST_P(PayrollLinesDbTest, RateComesFromTheEarlierListsOfTheYearBeforeTheListMonth)
{
    // Until 2019 a month that crosses a bracket keeps the rate of its start.
    skala(2019, "0", "19");
    skala(2019, "85528", "30");
    skala(2018, "0", "50");
    const Przypadek przypadki[] = {
        {"on the bracket", "85528.99", {2019, 2, 28}, "30"},
        {"a grosz below it", "85527.99", {2019, 2, 28}, "19"},
        {"only the same month", "85528.99", {2019, 3, 1}, "19"},
        {"another year", "85528.99", {2018, 12, 31}, "19"},
        {"a negative base", "-500", {2019, 1, 31}, "19"},
    };
    int id = 100;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        edit().exec(QStringLiteral("delete from RV_POZYCJA_LISTY_PLAC"));
        edit().exec(QStringLiteral("delete from RV_LISTA_PLAC"));
        lista(1, p.dataWczesniejszej);
        pozycja(++id, 1, p.podstawa);
        // Neither a bill nor the list itself counts.
        pozycja(++id, 1, "100000", 2);
        lista(2, {2019, 3, 31});
        pozycja(++id, 2, "100000");
        const TStawkaPodatku s = UstalStawkePodatku(edit(), 5, 2, {2019, 3, 31});
        EXPECT_EQ(s.Stawka, kw(p.stawka));
        EXPECT_FALSE(s.BrakSkali);
    }
}

// The earlier lines' sums come from the employee's index alone, not from
// the table's rows, which a large office keeps one to a page.
TEST_P(PayrollLinesDbTest, EarlierLinesAreSummedFromTheEmployeesIndex)
{
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        auto r = edit().exec(QStringLiteral("select indexdef from pg_indexes where "
                                            "indexname = 'ix_pozycja_listy_plac_pracownik_typ'"));
        ASSERT_FALSE(r.eof());
        EXPECT_TRUE(r.value(0).toString().contains(QStringLiteral(
            "(id_pracownika, typ_naglowka, id_naglowka) INCLUDE (brutto, seu, sru, scu, koszt_uzyskania, puer, "
            "podstawa_funduszy)")))
            << qPrintable(r.value(0).toString());
        return;
    }
    // Many employees on many lists, as SQLite weighs them with statistics.
    edit().exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) with recursive n(i) as "
                               "(select 1 union all select i + 1 from n where i < 99) "
                               "select i, 1, i, date('2024-01-01', '+' || i || ' days') from n"));
    edit().exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, BRUTTO) "
                               "with recursive n(i) as (select 0 union all select i + 1 from n where i < 9999) "
                               "select 1000 + i, 1 + i / 100, 1, i % 100, 50000000 from n"));
    edit().exec(QStringLiteral("analyze"));
    QString plan;
    for (auto r = edit().exec(QStringLiteral("explain query plan ") + ZapytanieWczesniejszychPozycji(),
                              qx::db::Params(QVariantList{QDate(2024, 4, 1), QDate(2024, 4, 1), QDate(2024, 4, 1), 5, 2,
                                                          QDate(2024, 1, 1), QDate(2024, 3, 31), QDate(2024, 3, 31),
                                                          2}));
         !r.eof(); r.next())
        plan += r.value(3).toString() + u'\n';
    EXPECT_TRUE(plan.contains(QStringLiteral("USING COVERING INDEX IX_POZYCJA_LISTY_PLAC_PRACOWNIK_TYP"))) << qPrintable(plan);
    // From 2020 every list of the year dated before this one counts.
    const TStawkaPodatku s = UstalStawkePodatku(edit(), 5, 0, {2024, 3, 31});
    EXPECT_EQ(s.Brutto, kw("5000") * 89);
}

TEST_P(PayrollLinesDbTest, NegativeBaseBelowEveryBracketTakesTheLowest)
{
    skala(2024, "100", "19");
    skala(2024, "85528", "30");
    lista(1, {2024, 1, 31});
    pozycja(10, 1, "-500");
    const TStawkaPodatku s = UstalStawkePodatku(edit(), 5, 2, {2024, 3, 31});
    EXPECT_EQ(s.Podstawa, kw("-500"));
    EXPECT_EQ(s.Stawka, kw("19"));
}

TEST_P(PayrollLinesDbTest, YearWithoutScaleLeavesRateZero)
{
    skala(2023, "0", "17");
    const TStawkaPodatku s = UstalStawkePodatku(edit(), 5, 2, {2024, 3, 31});
    EXPECT_TRUE(s.BrakSkali);
    EXPECT_EQ(s.Stawka, Currency());
}

TEST_P(PayrollLinesDbTest, BenefitsEnterTheGrossOutsideTheBases)
{
    TPozycjaListy p;
    p.Id = 7;
    p.PracaGodzinowaKwota = kw("255");
    p.OEmerytalne = p.ORentowe = p.OChorobowe = p.OWypadkowe = p.OZdrowotne = true;
    TSumySwiadczen s = SumujSwiadczenia(edit(), 7, true);
    ObliczPozycje(p, s, stawki2024(), {2024, 3, 31});
    EXPECT_EQ(p.Brutto, kw("255"));
    EXPECT_EQ(p.PUER, kw("255"));
    const Currency puzd = p.PUZD;

    swiadczenie(7, "331", "500");
    swiadczenie(7, "313", "300");
    swiadczenie(8, "331", "1000");
    struct {
        bool rca;
        const char* brutto;
        const char* puzdWzrost;
    } const przypadki[] = {{false, "755", "500"}, {true, "1055", "500"}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.rca);
        s = SumujSwiadczenia(edit(), 7, c.rca);
        ObliczPozycje(p, s, stawki2024(), {2024, 3, 31});
        EXPECT_EQ(p.Brutto, kw(c.brutto));
        EXPECT_EQ(p.PUER, kw("255"));
        EXPECT_EQ(p.PUCW, kw("255"));
        EXPECT_EQ(p.PUZD, puzd + kw(c.puzdWzrost));
    }
}

// A line of any employee with every amount the rate sums, or a bill.
void linia(qx::db::Connection& c, int id, int lista, int pracownik, qint64 brutto, int typ = 1)
{
    c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, BRUTTO, SEU, "
                          "SRU, SCU, KOSZT_UZYSKANIA, PUER) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           qx::db::Params(QVariantList{id, lista, typ, pracownik, brutto, brutto / 10, brutto / 50, brutto / 40,
                                       qint64(2500000), brutto + 10000}));
}

void oczekujTychSamychStawek(const TStawkaPodatku& razem, const TStawkaPodatku& osobno)
{
    EXPECT_EQ(razem.Stawka, osobno.Stawka);
    EXPECT_EQ(razem.Brutto, osobno.Brutto);
    EXPECT_EQ(razem.Skladki, osobno.Skladki);
    EXPECT_EQ(razem.Koszty, osobno.Koszty);
    EXPECT_EQ(razem.Podstawa, osobno.Podstawa);
    EXPECT_EQ(razem.PodstawaEmerytalna, osobno.PodstawaEmerytalna);
    EXPECT_EQ(razem.BrakSkali, osobno.BrakSkali);
    EXPECT_EQ(razem.Progresja, osobno.Progresja);
    EXPECT_EQ(razem.Skala.Progi.size(), osobno.Skala.Progi.size());
    EXPECT_EQ(razem.Skala.KwotaZmniejszajaca, osobno.Skala.KwotaZmniejszajaca);
}

// A list's rates read together are each employee's rate read alone, in
// both eras of the earlier lists (before 2020 those before the list month
// for the tax, every earlier one for the pension base), across the
// bracket, beyond one read's 500 employees.
TEST_P(PayrollLinesDbTest, RatesOfAListReadTogetherAreEachEmployeesRateReadAlone)
{
    skala(2019, "0", "18");
    skala(2019, "85528", "32");
    skala(2024, "0", "12");
    skala(2024, "120000", "32");
    struct Lista {
        int id;
        QDate data;
    } const listy[] = {{1, {2019, 1, 31}}, {2, {2019, 3, 5}},  {3, {2019, 3, 31}}, {4, {2019, 3, 31}},
                       {5, {2018, 12, 31}}, {6, {2024, 1, 31}}, {7, {2024, 3, 31}}, {8, {2024, 3, 31}},
                       {9, {2024, 4, 30}}, {10, {2023, 12, 31}}};
    for (const Lista& l : listy)
        lista(l.id, l.data);
    // Employee 700 lies in the second read of 500; 8 has no lines at all.
    int id = 1000;
    const int pracownicy[] = {5, 6, 7, 700};
    for (const int pracownik : pracownicy)
        for (const Lista& l : listy)
            linia(edit(), ++id, l.id, pracownik, qint64(pracownik % 100 + l.id) * 50000000 * (pracownik == 6 ? 4 : 1));
    // Neither a bill nor a line of another employee counts.
    linia(edit(), ++id, 1, 5, 9990000000, 2);
    linia(edit(), ++id, 1, 9, 9990000000);
    QList<int> wszyscy{8, 5, 6, 7, 5};
    for (int p = 10; p <= 760; ++p)
        wszyscy << p;
    struct Przypadek {
        const char* nazwa;
        int lista;
        QDate data;
    } const przypadki[] = {
        {"before 2020, the list month's earlier list apart", 3, {2019, 3, 31}},
        {"before 2020, a list of the same date with a higher identifier", 4, {2019, 3, 31}},
        {"from 2020, the same date with a lower identifier counts", 8, {2024, 3, 31}},
        {"from 2020, a list not saved yet", 0, {2024, 3, 31}},
        {"a year without a scale", 0, {2022, 6, 30}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const QHash<int, TStawkaPodatku> razem = UstalStawkiPodatku(edit(), wszyscy, c.lista, c.data);
        EXPECT_EQ(razem.size(), 5 + 751 - 1);
        for (const int p : {5, 6, 7, 8, 9, 700, 760}) {
            SCOPED_TRACE(p);
            ASSERT_TRUE(razem.contains(p) || p == 9);
            if (p != 9)
                oczekujTychSamychStawek(razem.value(p), UstalStawkePodatku(edit(), p, c.lista, c.data));
        }
    }
    // The sums are the employee's own: not all zero, and the 2024 list
    // of employee 6 is past the bracket.
    const QHash<int, TStawkaPodatku> r = UstalStawkiPodatku(edit(), {6, 700}, 8, {2024, 3, 31});
    EXPECT_GT(r.value(700).Brutto, Currency());
    EXPECT_GT(r.value(700).PodstawaEmerytalna, r.value(700).Brutto);
    EXPECT_EQ(r.value(6).Stawka, kw("32"));
    EXPECT_TRUE(UstalStawkiPodatku(edit(), {}, 8, {2024, 3, 31}).isEmpty());
}

// The insurance titles and the benefits of many, read together, are each
// one's read alone; who has none is left out.
TEST_P(PayrollLinesDbTest, TitlesAndBenefitsReadTogetherAreEachOnesReadAlone)
{
    struct Dane {
        int pracownik;
        int e, c, r, w;
        QVariant zdrowotne;
        const char* kod;
    } const dane[] = {{5, 1, 1, 1, 1, QDate(2020, 1, 1), "011000"},
                      {6, 1, 0, 1, 0, QDate(2024, 3, 31), "041100"},
                      {7, 0, 1, 0, 1, QDate(2024, 4, 1), "011000"},
                      {8, 1, 1, 0, 0, QDate(1900, 1, 1), "012000"},
                      {9, 0, 0, 0, 0, QVariant(QMetaType(QMetaType::QDate)), ""},
                      {620, 1, 0, 0, 1, QDate(2023, 5, 1), "011000"}};
    for (const Dane& d : dane)
        edit().exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, OEMERYTALNE, OCHOROBOWE, ORENTOWE, "
                                   "OWYPADKOWE, OZDROWOTNE_DATA, TYTUL_UBEZPIECZENIA_KOD) values (?, ?, ?, ?, ?, ?, ?)"),
                    qx::db::Params(QVariantList{d.pracownik, d.e, d.c, d.r, d.w, d.zdrowotne,
                                                QString::fromLatin1(d.kod)}));
    QList<int> kto{5, 6, 7, 8, 9, 10, 6};
    for (int p = 100; p <= 700; ++p)
        kto << p;
    const QHash<int, TTytulyUbezpieczen> t = TytulyUbezpieczen(edit(), kto, {2024, 3, 31});
    EXPECT_EQ(t.size(), 6);
    for (const int p : {5, 6, 7, 8, 9, 10, 620}) {
        SCOPED_TRACE(p);
        const auto sam = TytulyUbezpieczen(edit(), p, {2024, 3, 31});
        ASSERT_EQ(t.contains(p), sam.has_value());
        if (!sam)
            continue;
        const TTytulyUbezpieczen& r = t[p];
        EXPECT_EQ(r.Ubezpieczenia.Emerytalne, sam->Ubezpieczenia.Emerytalne);
        EXPECT_EQ(r.Ubezpieczenia.Rentowe, sam->Ubezpieczenia.Rentowe);
        EXPECT_EQ(r.Ubezpieczenia.Chorobowe, sam->Ubezpieczenia.Chorobowe);
        EXPECT_EQ(r.Ubezpieczenia.Wypadkowe, sam->Ubezpieczenia.Wypadkowe);
        EXPECT_EQ(r.Ubezpieczenia.Zdrowotne, sam->Ubezpieczenia.Zdrowotne);
        EXPECT_EQ(r.KodTytulu, sam->KodTytulu);
    }
    EXPECT_TRUE(t[6].Ubezpieczenia.Zdrowotne);
    EXPECT_FALSE(t[7].Ubezpieczenia.Zdrowotne);

    swiadczenie(7, "331", "500");
    swiadczenie(7, "313", "300");
    swiadczenie(7, "338", "12.5");
    swiadczenie(8, "313", "1000");
    swiadczenie(9, "350", "20");
    swiadczenie(9, "999", "70");
    swiadczenie(650, "332", "41");
    QList<int> pozycje{7, 8, 9, 10, 7};
    for (int p = 100; p <= 700; ++p)
        pozycje << p;
    for (const bool rca : {false, true}) {
        SCOPED_TRACE(rca);
        const QHash<int, TSumySwiadczen> s = SumujSwiadczenia(edit(), pozycje, rca);
        for (const int p : {7, 8, 9, 10, 650}) {
            SCOPED_TRACE(p);
            const TSumySwiadczen sam = SumujSwiadczenia(edit(), p, rca);
            EXPECT_EQ(s.value(p).Chorobowe, sam.Chorobowe);
            EXPECT_EQ(s.value(p).Zasilki, sam.Zasilki);
        }
        EXPECT_FALSE(s.contains(10));
        EXPECT_EQ(s.value(7).Chorobowe, kw("512.5"));
        EXPECT_EQ(s.value(650).Chorobowe, kw("41"));
    }
}

// Lines written together, several to a statement, are the rows the line's
// own insert writes, column for column, copies too.
TEST_P(PayrollLinesDbTest, LinesWrittenTogetherAreTheRowsOfEachWrittenAlone)
{
    QList<TPozycjaListy> razem;
    for (int i = 0; i < 31; ++i) {
        TPozycjaListy p = linia2024(100 + i, 1);
        p.IdPracownika = 5 + i;
        p.PlacaZasadnicza = kw("4242") + Currency::fromWhole(i * 37);
        p.PremiaInnaKod = i % 3 == 0 ? QString() : QStringLiteral("A%1").arg(i);
        if (i % 2 == 0) {
            p.PremiaInnaKwota = kw("50");
            p.PremiaInnaOd = {2024, 1, 1};
            p.PremiaInnaDo = {2024, 1, 31};
        }
        p.PIT4[i % 5] = kw("12.34");
        p.NaKontoWszystko = i % 4 == 0;
        p.StawkaWymuszona = i % 7 == 0;
        p.OZdrowotne = i % 5 != 0;
        ObliczPozycje(p, {}, stawki2024(), {2024, 1, 31});
        razem << p;
    }
    for (const bool kopia : {false, true}) {
        SCOPED_TRACE(kopia);
        edit().exec(QStringLiteral("delete from RV_POZYCJA_LISTY_PLAC"));
        WstawPozycje(edit(), razem, kopia);
        for (TPozycjaListy p : std::as_const(razem)) {
            p.Id += 1000;
            WstawPozycje(edit(), p, kopia);
        }
        auto r = edit().exec(QStringLiteral("select * from RV_POZYCJA_LISTY_PLAC where ID < 1000 order by ID"));
        auto o = edit().exec(QStringLiteral("select * from RV_POZYCJA_LISTY_PLAC where ID > 1000 order by ID"));
        int wierszy = 0;
        for (; !r.eof() && !o.eof(); r.next(), o.next(), ++wierszy) {
            ASSERT_EQ(r.value(0).toInt() + 1000, o.value(0).toInt());
            for (int k = 1; k < r.columnCount(); ++k)
                EXPECT_EQ(r.value(k), o.value(k)) << qPrintable(r.columnName(k)) << " of " << r.value(0).toInt();
        }
        EXPECT_TRUE(r.eof() && o.eof());
        EXPECT_EQ(wierszy, razem.size());
        EXPECT_EQ(WczytajPozycje(edit(), 130).PlacaZasadnicza, razem.last().PlacaZasadnicza);
        EXPECT_EQ(NiezatwierdzoneKopie(edit(), 1), kopia ? 2 * razem.size() : 0);
    }
    WstawPozycje(edit(), QList<TPozycjaListy>{});
}

TEST_P(PayrollLinesDbTest, MinimumPayOf2024)
{
    TPozycjaListy p = linia2024(10, 1);
    const TSkladnikiZUS s = ObliczPozycje(p, {}, stawki2024(), {2024, 1, 31});
    EXPECT_EQ(s.Odliczenie_Od_Podatku + s.PodatekPrzedOdliczeniem, kw("409.20"));
    EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Pobrane, kw("329.44"));
    EXPECT_EQ(s.Zaliczka_Na_Podatek, kw("109"));
    EXPECT_EQ(p.ZUSU(), kw("581.58"));
    EXPECT_EQ(p.ZUSP(), kw("760.59"));
}

TEST_P(PayrollLinesDbTest, RowKeepsEveryColumnAndTheSaveConfirmsACopy)
{
    TPozycjaListy p = linia2024(10, 1);
    p.PremiaInnaKwota = kw("50");
    p.PremiaInnaOd = {2024, 1, 1};
    p.PremiaInnaDo = {2024, 1, 31};
    p.PIT4[2] = kw("12.34");
    p.NaKontoWszystko = true;
    p.StawkaWymuszona = true;
    ObliczPozycje(p, {}, stawki2024(), {2024, 1, 31});
    WstawPozycje(edit(), p);
    EXPECT_EQ(edit().exec(QStringLiteral("select PREMIA_INNA_KOD from RV_POZYCJA_LISTY_PLAC where ID = 10")).value(0).toString(),
              QStringLiteral("0"));
    TPozycjaListy r = WczytajPozycje(edit(), 10);
    EXPECT_EQ(r.PremiaInnaKod, QString());
    EXPECT_EQ(r.PremiaInnaOd, QDate(2024, 1, 1));
    EXPECT_EQ(r.PIT4[2], kw("12.34"));
    EXPECT_EQ(r.SEU, p.SEU);
    EXPECT_EQ(r.PUZD, p.PUZD);
    EXPECT_TRUE(r.NaKontoWszystko);
    EXPECT_TRUE(r.StawkaWymuszona);
    EXPECT_EQ(edit().exec(QStringLiteral("select ZUSU from RV_POZYCJA_LISTY_PLAC where ID = 10")).value(0).toLongLong(),
              p.ZUSU().raw());

    lista(1, {2024, 1, 31});
    lista(2, {2024, 2, 29});
    int noweId = 20;
    EXPECT_EQ(KopiujPozycjeListy(edit(), 1, 2, {2024, 2, 1}, {2024, 2, 29}, [&] { return ++noweId; }), 1);
    TPozycjaListy k = WczytajPozycje(edit(), 21);
    EXPECT_TRUE(k.Korekta);
    EXPECT_EQ(k.IdNaglowka, 2);
    EXPECT_EQ(k.PIT4[2], Currency());
    EXPECT_EQ(k.PremiaInnaOd, QDate(2024, 2, 1));
    EXPECT_EQ(k.PremiaInnaDo, QDate(2024, 2, 29));
    EXPECT_EQ(k.ZaliczkaNaPodatek, r.ZaliczkaNaPodatek);
    EXPECT_EQ(NiezatwierdzoneKopie(edit(), 2), 1);
    ZapiszPozycje(edit(), k);
    EXPECT_EQ(NiezatwierdzoneKopie(edit(), 2), 0);
}

TEST_P(PayrollLinesDbTest, ListTotalsCountLinesAndAddBothSharesAndTheDeductibleHealth)
{
    TPozycjaListy a = linia2024(10, 1);
    ObliczPozycje(a, {}, stawki2024(), {2024, 1, 31});
    a.ZdrowotneOdliczone = kw("10");
    a.ZaliczkaNaPodatek = kw("109");
    a.Naleznosc = kw("3221.98");
    WstawPozycje(edit(), a);
    TPozycjaListy b = a;
    b.Id = 11;
    WstawPozycje(edit(), b);
    pozycja(12, 1, "999", 2);
    const TSumyListy s = SumyListy(edit(), 1);
    EXPECT_EQ(s.Ilosc, 2);
    EXPECT_EQ(s.Brutto, kw("8484"));
    EXPECT_EQ(s.Podatek, kw("218"));
    EXPECT_EQ(s.Wyplata, kw("6443.96"));
    EXPECT_EQ(s.ZUS, (kw("581.58") + kw("760.59") + kw("10")) * 2);
}

TEST_P(PayrollLinesDbTest, HealthInsuranceStartsOnOrBeforeThePeriodEnd)
{
    EXPECT_FALSE(TytulyUbezpieczen(edit(), 5, {2024, 1, 31}));
    edit().exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, OEMERYTALNE, ORENTOWE, OCHOROBOWE, "
                               "OWYPADKOWE) values (5, 1, 0, 1, 0)"));
    struct {
        QVariant od;
        bool zdrowotne;
    } const przypadki[] = {{QVariant(QMetaType(QMetaType::QDate)), false},
                           {QDate(1900, 1, 1), false},
                           {QDate(2024, 1, 31), true},
                           {QDate(2024, 2, 1), false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.od.toString().toStdString());
        edit().exec(QStringLiteral("update RV_DANE_PRACOWNIKA set OZDROWOTNE_DATA = ? where ID_PRACOWNIKA = 5"),
                    qx::db::Params(QVariantList{p.od}));
        const auto t = TytulyUbezpieczen(edit(), 5, {2024, 1, 31});
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Ubezpieczenia, (TUbezpieczenia{true, false, true, false, p.zdrowotne}));
    }
}

// A line's amount below a grosz is refused with the program's fault
// message, on insert and on update, and nothing of the line is written.
TEST_P(PayrollLinesDbTest, AmountsBelowAGroszAreRefusedUnwritten)
{
    lista(1, {2024, 3, 31});
    WstawPozycje(edit(), linia2024(10, 1), false);
    struct Przypadek {
        const char* nazwa;
        std::function<void(TPozycjaListy&)> zmien;
    };
    const QList<Przypadek> przypadki{
        {"basic pay", [](TPozycjaListy& p) { p.PlacaZasadnicza = kw("4242.005"); }},
        {"amount due", [](TPozycjaListy& p) { p.Naleznosc = kw("0.0001"); }},
        {"tax advance", [](TPozycjaListy& p) { p.ZaliczkaNaPodatek = kw("-1.0050"); }},
        {"pension contribution", [](TPozycjaListy& p) { p.SEU = kw("413.9595"); }},
    };
    const auto blad = [](const std::function<void()>& zapis) {
        try {
            zapis();
        } catch (const EMessOut& e) {
            return e.message();
        }
        return QString();
    };
    const auto ile = [this](int id) {
        return edit().exec(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where ID = ?"),
                           qx::db::Params(QVariantList{id}))
            .value(0)
            .toInt();
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TPozycjaListy nowa = linia2024(11, 1);
        p.zmien(nowa);
        EXPECT_TRUE(blad([&] { WstawPozycje(edit(), nowa, false); })
                        .startsWith(QStringLiteral("Błąd programu: kwota ")));
        EXPECT_EQ(ile(11), 0);
        TPozycjaListy zmieniona = linia2024(10, 1);
        p.zmien(zmieniona);
        zmieniona.PremiaMiesieczna = kw("100");
        EXPECT_TRUE(blad([&] { ZapiszPozycje(edit(), zmieniona); }).contains(QStringLiteral("nie jest kwotą w pełnych groszach")));
        const TPozycjaListy w = WczytajPozycje(edit(), 10);
        EXPECT_EQ(w.PlacaZasadnicza, kw("4242"));
        EXPECT_EQ(w.PremiaMiesieczna, Currency());
    }
}

TEST(PayrollBenefitDates, DaysAndEnd)
{
    EXPECT_EQ(KoniecSwiadczenia({2024, 3, 5}, 10), QDate(2024, 3, 14));
    EXPECT_EQ(DniSwiadczenia({2024, 3, 20}, {2024, 3, 20}), 1);
    EXPECT_EQ(DniSwiadczenia({2024, 3, 5}, {2024, 3, 1}), -3);
    EXPECT_EQ(DniSwiadczenia({2024, 3, 5}, {2024, 3, 14}), 10);
}

TEST_P(PayrollLinesDbTest, StatementOfTheMinimumPayLine)
{
    TPozycjaListy p = linia2024(10, 1);
    const TSkladnikiZUS s = ObliczPozycje(p, {}, stawki2024(), {2024, 1, 31});
    p.ZaliczkaNaPodatek = s.Zaliczka_Na_Podatek;
    p.ZdrowotnePobrane = s.Ubezpieczenie_Zdrowotne_Pobrane;
    p.Naleznosc = s.Naleznosc;
    p.NaKontoOsobiste = kw("3000");
    p.DniObowiazkowe = 21;
    WstawPozycje(edit(), p);
    // A benefit of the other group is written only for a firm with RV_RCA.
    swiadczenie(10, "313", "0");
    const QList<TLiniaZestawienia> w =
        ZestawienieDlaUbezpieczonego(edit(), 10, QStringLiteral("Alfa"), false, {2024, 1, 1}, {2024, 1, 31});
    QStringList t;
    for (const auto& l : w)
        t << l.Tekst;
    const QStringList oczekiwane = {
        QStringLiteral("  FIRMA : Alfa"),
        QStringLiteral("  ZESTAWIENIE DLA UBEZPIECZONEGO"),
        QStringLiteral(" =================================================================") ,
        QStringLiteral("  Za okres od :2024-01-01  do :2024-01-31"),
        QString(),
        QStringLiteral("  Jan Kowalski"),
        QStringLiteral("  PESEL :80010112345"),
        QStringLiteral("  NIP   :123-456-32-18"),
        QString(),
        QStringLiteral("  Ilość dni wynikających z obowiązku pracy :          21"),
        QStringLiteral("  Ilość dni przepracowanych ...............            0"),
        QStringLiteral("  Ilość dni na urlopie wypoczynkowym ......            0"),
        QStringLiteral("  Płaca zasadnicza ........................     4 242,00"),
        QStringLiteral("  Płaca godzinowa .........................         0,00"),
        QStringLiteral("  Premia miesięczna .......................         0,00"),
        QStringLiteral("  Premia inna       .......................         0,00"),
        QStringLiteral("  Za urlop wypoczynkowy ...................         0,00"),
        QStringLiteral("  Za okres choroby ........................         0,00"),
        QStringLiteral("  Podst. ub. emerytalnego/rentowego .......     4 242,00"),
        QStringLiteral("  Podst. ub. chorobowego/wypadkowego ......     4 242,00"),
        QStringLiteral("  Podst. ub. zdrowotnego ..................     3 660,42"),
        QString(),
        QStringLiteral("  Składki opłacane przez      Płatnika    Ubezpieczonego"),
        QStringLiteral("  Emerytalne ...........           414,02         414,02"),
        QStringLiteral("  Rentowe ..............           275,73          63,63"),
        QStringLiteral("  Chorobowe ............             ----         103,93"),
        QStringLiteral("  Wypadkowe ............            70,84           ----"),
        QStringLiteral("  RAZEM ................           760,59         581,58"),
        QString(),
        QStringLiteral("  Płaca brutto ............................     4 242,00"),
        QStringLiteral("  W tym skł. nie objęty ZUS ...............         0,00"),
        QStringLiteral("  Koszty uzyskania ........................       250,00"),
        QStringLiteral("  Składki na ubezpieczenie społeczne ......       581,58"),
        QStringLiteral("  Podstawa opodatkowania (po odlicz) ......     3 410,00"),
        QStringLiteral("  Składka na ub. zdrowotne ................       329,44"),
        QStringLiteral("  Odliczenie ulgi .........................       300,00"),
        QStringLiteral("  Zaliczka do zapłaty .....................       109,00"),
        QStringLiteral("  Zasiłek rodzinny ........................         0,00"),
        QStringLiteral("  Zasiłek pielęgnacyjny ...................         0,00"),
        QStringLiteral("  Zasiłek wychowawczy .....................         0,00"),
        QStringLiteral("  Ekwiwalent ..............................         0,00"),
        QStringLiteral("  Potrącenia ..............................         0,00"),
        QStringLiteral("  Wypłacono gotówką .......................       221,98"),
        QStringLiteral("  Na rachunek bankowy .....................     3 000,00"),
    };
    EXPECT_EQ(t, oczekiwane) << t.join(u'\n').toStdString();
    EXPECT_TRUE(w[0].Pogrubiona);
    EXPECT_FALSE(w[9].Pogrubiona);
    EXPECT_FALSE(t.contains(QStringLiteral("  W TYM :")));
}

TEST_P(PayrollLinesDbTest, StatementListsSicknessRowsAndBenefitTotalsOfRcaFirms)
{
    TPozycjaListy p = linia2024(10, 1);
    p.Naleznosc = kw("100");
    p.NaKontoOsobiste = kw("100");
    WstawPozycje(edit(), p);
    WstawSwiadczenie(edit(), {0, 10, QStringLiteral("331"), {2024, 1, 2}, {2024, 1, 4}, 3, QStringLiteral("A"), kw("120")});
    swiadczenie(10, "313", "300");
    swiadczenie(10, "313", "50");
    QStringList t;
    for (const auto& l : ZestawienieDlaUbezpieczonego(edit(), 10, QStringLiteral("Alfa"), true, {2024, 1, 1}, {2024, 1, 31}))
        t << l.Tekst;
    const int i = int(t.indexOf(QStringLiteral("  W TYM :")));
    ASSERT_GT(i, 0);
    EXPECT_EQ(t[i - 1], QStringLiteral("  Za okres choroby ........................       120,00"));
    EXPECT_EQ(t[i + 1], QStringLiteral("      KOD              OKRES             KOD"));
    EXPECT_EQ(t[i + 3], QStringLiteral("     331      2024-01-02   2024-01-04   A         120,00"));
    EXPECT_EQ(t[i + 4], QString());
    EXPECT_EQ(t[i + 5], QStringLiteral("  Zasiłek chorobowy I             .........       350,00"));
    // Paid wholly to the account: no cash line.
    EXPECT_FALSE(t.last().startsWith(QStringLiteral("  Wypłacono")));
    EXPECT_FALSE(t[t.size() - 2].startsWith(QStringLiteral("  Wypłacono")));
}

INSTANTIATE_TEST_SUITE_P(Db, PayrollLinesDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace payroll_lines_db_test
} // namespace qx::test

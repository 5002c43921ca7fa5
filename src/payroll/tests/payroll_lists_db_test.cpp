// SPDX-License-Identifier: GPL-3.0-or-later
// Payroll lists in the database: the booking's amounts and benefit
// question, the lines deleted with their lists, the statement's sums and
// golden text, the months' procedure of the chart, and the settlement's
// declarations and contracts.
#include "payroll/payroll_lists.h"
#include "payroll/payroll_summary.h"
#include "payroll/yearly_settlement.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "support/program_database.h"

namespace qx::test {
namespace {

using namespace qx::payroll;
using qx::db::Params;

Currency kwotaListy(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class PayrollListsDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        edit().exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1) "
                                   "values (5, 1, 'Kowalski', 'Jan'), (6, 2, 'Nowak', 'Anna')"));
    }
    void lista(int id, int firma, const QDate& data, const char* brutto = "0", const char* zus = "0",
               const char* podatek = "0", const char* wyplata = "0")
    {
        edit().exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO, BRUTTO, "
                                   "ZUS, PODATEK, WYPLATA) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    Params(QVariantList{id, firma, QStringLiteral("L/%1").arg(id), data, data, data,
                                        qlonglong(kwotaListy(brutto).raw()), qlonglong(kwotaListy(zus).raw()),
                                        qlonglong(kwotaListy(podatek).raw()), qlonglong(kwotaListy(wyplata).raw())}));
    }
    // A line of the 2024 pay of 4242.00 (bases 4242.00, FP and FGŚP counted).
    void pozycja(int id, int idListy, int typ = 1, int brakFP = 0, int brakFGSP = 0)
    {
        edit().exec(QStringLiteral(
                        "insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, PUER, "
                        "PODSTAWA_FUNDUSZY, PUCW, PUZD, SEP, SEU, SRP, SRU, SCU, SWP, ZUSP, ZUSU, BRUTTO, EKWIWALENT, "
                        "BRAK_FP, BRAK_FGSP, UBEZPIECZENIE_ZDROWOTNE_POBRANE, ZALICZKA_NA_PODATEK) values (?, ?, ?, 5, "
                        "42420000, 42420000, 42420000, 36624200, 4140200, 4140200, 2757300, 636300, 1039300, 708400, "
                        "7605900, 5815800, 42420000, 1500000, ?, ?, 3296100, 1090000)"),
                    Params(QVariantList{id, idListy, typ, brakFP, brakFGSP}));
    }
};

TEST_P(PayrollListsDbTest, BookedAmountFollowsTheBookingKind)
{
    lista(1, 1, {2024, 3, 31}, "4242");
    pozycja(10, 1);
    pozycja(11, 1, 2);   // a contract bill under the same number stays out
    const TSumyPozycjiListy s = SumujPozycjeListy(edit(), 1);
    EXPECT_EQ(s.ZUSU, kwotaListy("581.58"));
    EXPECT_EQ(s.Ekwiwalent, kwotaListy("150"));
    struct {
        int typ;
        const char* kwota;
    } const przypadki[] = {{0, "4392"}, {1, "4392"}, {2, "3810.42"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(KwotaKsiegowaniaListy(kwotaListy("4242"), s, p.typ), kwotaListy(p.kwota)) << p.typ;
    // Lines without contributions: kind 2 books the gross with the equivalents.
    EXPECT_EQ(KwotaKsiegowaniaListy(kwotaListy("4242"), {Currency(), kwotaListy("150")}, 2), kwotaListy("4392"));
    EXPECT_EQ(SumujPozycjeListy(edit(), 99).ZUSU, Currency());
}

TEST_P(PayrollListsDbTest, BookingReadsTheLockedListAndItsEntry)
{
    lista(1, 1, {2024, 3, 31}, "4242");
    edit().exec(QStringLiteral("update RV_LISTA_PLAC set ID_KSIEGOWANIA_LISTY = 77 where ID = 1"));
    edit().begin();
    const auto l = ZablokujListe(edit(), 1);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Numer, QStringLiteral("L/1"));
    EXPECT_EQ(l->Brutto, kwotaListy("4242"));
    EXPECT_EQ(l->IdKsiegowania, 77);
    // The entry deleted in the book: not booked.
    EXPECT_FALSE(ZapisKsiegiIstnieje(edit(), 77));
    edit().exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU) values (77, 1, '2024-03-31')"));
    EXPECT_TRUE(ZapisKsiegiIstnieje(edit(), 77));
    PowiazListeZZapisem(edit(), 1, 78);
    EXPECT_EQ(WczytajListe(edit(), 1)->IdKsiegowania, 78);
    EXPECT_FALSE(ZablokujListe(edit(), 2));
    edit().rollback();
}

TEST_P(PayrollListsDbTest, BenefitQuestionNamesTheShortestSum)
{
    EXPECT_EQ(KodySwiadczenBezKosztu(false), (QStringList{"332", "334", "336", "338"}));
    const QStringList rca = KodySwiadczenBezKosztu(true);
    ASSERT_EQ(rca.size(), 16);
    EXPECT_EQ(rca.mid(4), (QStringList{"311", "312", "313", "314", "321", "322", "323", "324", "350", "319", "325", "327"}));
    EXPECT_TRUE(PytanieOSwiadczeniach(kwotaListy("300.5"))
                    .startsWith(QStringLiteral("Na księgowanej liście płac wystąpiły świadczenia na sumę 300,5 zł , które")));
    EXPECT_TRUE(PytanieOSwiadczeniach(kwotaListy("300")).contains(QStringLiteral("sumę 300 zł ,")));
    EXPECT_FALSE(SwiadczeniaDoPytania(Currency()));
    EXPECT_TRUE(SwiadczeniaDoPytania(Currency::fromRaw(1)));
    // The list's lines' benefits of the codes left out of the cost: the four
    // codes of any firm, the sixteen of a firm with RV_RCA; another list's
    // and a contract bill's benefits never count.
    lista(1, 1, {2024, 3, 31});
    lista(2, 1, {2024, 4, 30});
    pozycja(10, 1);
    pozycja(11, 1);
    pozycja(12, 2);
    pozycja(13, 1, 2);
    const struct {
        int pozycja;
        const char* kod;
        const char* kwota;
    } swiadczenia[] = {{10, "332", "100"}, {10, "313", "300.5"}, {11, "338", "0.25"},
                       {11, "999", "7"},   {12, "332", "50"},    {13, "332", "60"}};
    for (const auto& s : swiadczenia)
        edit().exec(QStringLiteral("insert into RV_SWIADCZENIE (ID_POZYCJI_LISTY_PLAC, KOD_SWIADCZENIA, KWOTA) "
                                   "values (?, ?, ?)"),
                    Params(QVariantList{s.pozycja, QString::fromLatin1(s.kod), qlonglong(kwotaListy(s.kwota).raw())}));
    EXPECT_EQ(SumaSwiadczenBezKosztu(edit(), 1, false), kwotaListy("100.25"));
    EXPECT_EQ(SumaSwiadczenBezKosztu(edit(), 1, true), kwotaListy("400.75"));
    EXPECT_EQ(SumaSwiadczenBezKosztu(edit(), 3, true), Currency());
    // Deleting the list takes its lines' benefits, not the others'.
    UsunPozycjeList(edit(), {1});
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_SWIADCZENIE")).value(0).toInt(), 2);
}

TEST_P(PayrollListsDbTest, LinesGoWithTheirListsOnly)
{
    lista(1, 1, {2024, 3, 31});
    lista(2, 1, {2024, 4, 30});
    pozycja(10, 1);
    pozycja(11, 1);
    pozycja(12, 2);
    pozycja(13, 1, 2);
    UsunPozycjeList(edit(), {1});
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 1")).value(0).toInt(), 1);
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where ID = 13")).value(0).toInt(), 1);
}

TEST_P(PayrollListsDbTest, StatementOfTheLineReadsAsGiven)
{
    lista(1, 1, {2024, 3, 31});
    pozycja(10, 1);
    pozycja(11, 1, 1, 1, 1);   // both marks: no fund base
    auto s = WczytajSumyZestawienia(edit(), 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->LP, 2);
    EXPECT_EQ(s->FP, kwotaListy("4242"));
    EXPECT_EQ(s->FGSP, kwotaListy("4242"));
    TStawkiZUS st;
    st.Emerytalne = kwotaListy("19.52");
    st.Rentowe_Platnik = kwotaListy("6.5");
    st.Rentowe_Ubezp = kwotaListy("1.5");
    st.Chorobowe = kwotaListy("2.45");
    st.Wypadkowe = kwotaListy("1.67");
    st.Zdrowotne_P = kwotaListy("9");
    st.FP = kwotaListy("2.45");
    st.FGSP = kwotaListy("0.1");
    const QList<TLiniaZestawienia> l = LinieZestawieniaListy(QStringLiteral("Firma 1"), QStringLiteral("L/1"), st, *s);
    ASSERT_EQ(l.size(), 36);
    const std::pair<int, const char*> zlote[] = {
        {0, "  FIRMA : Firma 1"},
        {1, "  ZESTAWIENIE DO LISTY PŁAC NR L/1"},
        {4, "  Podst. ub. emerytalnego/rentowego ......      8 484,00"},
        {9, "  Emerytalnego 19,52"},
        {10, "  Rent. płatn.  6,50  ubezpiecz :   1,50"},
        {11, "  Chorobowego   2,45  Wypadkowego   1,67"},
        {14, "  FP            2,45  FGŚP          0,10"},
        {17, "  Emerytalne              828,04      828,04"},
        {19, "  Chorobowe            ------         207,86"},
        {20, "  Wypadkowe               141,68   ------   "},
        {24, "  FP                      103,93   ------   "},
        {25, "  FGŚP                      4,24   ------   "},
        {27, "  Liczba pracowników .......................           2"},
    };
    for (const auto& [n, tekst] : zlote)
        EXPECT_EQ(l[n].Tekst, QString::fromUtf8(tekst)) << n;
    EXPECT_EQ(l[2].Tekst, u' ' + QString(84, u'='));
    EXPECT_TRUE(l[2].Pogrubiona);
    EXPECT_FALSE(l[4].Pogrubiona);

    // 9 999 999,99 fills the field; more widens the line.
    s->Brutto = kwotaListy("9999999.99");
    EXPECT_EQ(LinieZestawieniaListy({}, {}, st, *s)[28].Tekst,
              QStringLiteral("  Płaca brutto ............................ 9 999 999,99"));
    s->Brutto = kwotaListy("10000000");
    EXPECT_EQ(LinieZestawieniaListy({}, {}, st, *s)[28].Tekst,
              QStringLiteral("  Płaca brutto ............................ 10 000 000,00"));
}

TEST_P(PayrollListsDbTest, ListWithoutLinesSumsZeroAndAMissingListNothing)
{
    lista(1, 1, {2024, 3, 31});
    const auto s = WczytajSumyZestawienia(edit(), 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->LP, 0);
    EXPECT_EQ(s->Brutto, Currency());
    EXPECT_EQ(LinieZestawieniaListy({}, {}, {}, *s)[28].Tekst,
              QStringLiteral("  Płaca brutto ............................         0,00"));
    EXPECT_FALSE(WczytajSumyZestawienia(edit(), 2));
}

TEST_P(PayrollListsDbTest, MonthsOfTheChartFollowTheMask)
{
    lista(1, 1, {2024, 1, 31}, "100", "10", "5", "85");
    lista(2, 1, {2024, 1, 15}, "50", "0", "0", "50");
    lista(3, 1, {2024, 12, 31}, "200", "20", "10", "170");
    lista(4, 2, {2024, 1, 31}, "999");
    lista(5, 1, {2023, 12, 31}, "999");
    const QVariantList d = DaneWykresuListPlac(2024, 1, 8, 1 | 2048, QStringLiteral("Firma 1"));
    ASSERT_EQ(d.size(), 6);
    EXPECT_EQ(d[3], QVariant(QStringLiteral("ListyPlac")));
    EXPECT_EQ(d[5], QVariant(QStringLiteral("Firma 1\r\nZestawienie list płac za rok 2024")));
    const QVariantMap wywolanie = d[4].toMap();
    EXPECT_EQ(wywolanie.value(QStringLiteral("Sql")).toString(), QStringLiteral("exec RV_Lista_Plac_W :firma, :rok, :maska"));
    auto r = edit().exec(wywolanie.value(QStringLiteral("Sql")).toString(),
                         Params(wywolanie.value(QStringLiteral("Wartosci")).toMap()));
    QStringList wiersze;
    for (; !r.eof(); r.next())
        wiersze << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(r.value(0).toInt())
                       .arg(Currency::fromStored(r.value(1)).toPlainString(), Currency::fromStored(r.value(2)).toPlainString(),
                            Currency::fromStored(r.value(3)).toPlainString(), Currency::fromStored(r.value(4)).toPlainString());
    EXPECT_EQ(wiersze, (QStringList{"1 150.0000 10.0000 5.0000 135.0000", "12 200.0000 20.0000 10.0000 170.0000"}));
    EXPECT_TRUE(edit()
                    .exec(QStringLiteral("exec RV_Lista_Plac_W :firma, :rok, :maska"),
                          Params(QVariantMap{{QStringLiteral("firma"), 1}, {QStringLiteral("rok"), 2024},
                                             {QStringLiteral("maska"), 0}}))
                    .eof());
}

TEST_P(PayrollListsDbTest, OlderDeclarationsFillTheirGroups)
{
    EXPECT_EQ(StronaDeklaracji({2006, 9, 1}), 4);
    EXPECT_EQ(StronaDeklaracji({2006, 9, 30}), 4);
    EXPECT_EQ(StronaDeklaracji({2006, 10, 1}), 5);
    for (int i = 0; i < 4; ++i)
        edit().exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_WZORCA, ID_PRACOWNIKA, MIESIAC_ROK, DATA_DO) "
                                   "values (?, 46, 5, '2005-01-01', '2005-12-31')"),
                    Params(QVariantList{20 + i}));
    edit().exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_WZORCA, ID_PRACOWNIKA, MIESIAC_ROK, DATA_DO) values "
                               "(30, 10, 5, '2005-01-01', '2005-12-31'), (31, 21, 5, '2005-01-01', '2005-12-31'), "
                               "(32, 9, 6, '2005-01-01', '2005-12-31'), (33, 9, 5, '2004-01-01', '2004-12-31'), "
                               "(34, 60, 5, '2005-01-01', '2005-12-31')"));
    const TGrupyDeklaracji g = PrzydzielDeklaracje(DeklaracjeStare(edit(), 5, 2005));
    ASSERT_EQ(g.PIT11.size(), 3);   // the fourth is not shown
    EXPECT_EQ(g.PIT11[2].Id, 22);
    ASSERT_TRUE(g.PIT40 && g.PIT8B);
    EXPECT_EQ(g.PIT40->Id, 30);
    EXPECT_EQ(g.PIT8B->Id, 31);
    EXPECT_EQ(ZakresDeklaracji(g.PIT11[0]), QStringLiteral("Zakres : 2005-01-01 - 2005-12-31"));
    const std::tuple<TGrupaDeklaracji, int, const char*> raporty[] = {
        {TGrupaDeklaracji::PIT8B, 8, "PIT8B200101"},  {TGrupaDeklaracji::PIT8B, 15, "PIT8B200201"},
        {TGrupaDeklaracji::PIT8B, 21, "PIT8B200301"}, {TGrupaDeklaracji::PIT40, 10, "PIT40200101"},
        {TGrupaDeklaracji::PIT11, 9, "PIT11200101"},  {TGrupaDeklaracji::PIT11, 16, "PIT11200201"},
        {TGrupaDeklaracji::PIT11, 22, "PIT11200301"}, {TGrupaDeklaracji::PIT11, 28, "PIT11200401"},
        {TGrupaDeklaracji::PIT11, 46, "PIT11200501"}, {TGrupaDeklaracji::PIT11, 47, ""}};
    for (const auto& [grupa, wzorzec, raport] : raporty)
        EXPECT_EQ(RaportDeklaracjiStarej(grupa, wzorzec), QString::fromLatin1(raport)) << wzorzec;
}

TEST_P(PayrollListsDbTest, DeclarationRightsFollowTheType)
{
    const std::tuple<int, const char*, const char*> prawa[] = {
        {7, "Gener", "RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.Gener"}, {8, "Gener", "RV.Fm.Op.Plac.Prac.Rozl.DeklPIT40.Gener"},
        {8, "Usu", "RV.Fm.Op.Plac.Prac.Rozl.DeklPIT40.Usu"},     {20, "Druk", "RV.Fm.Op.Plac.Prac.Rozl.ZglNIP3.Druk"},
        {41, "Gener", "RV.Fm.Op.Plac.Prac.Rozl.ZglNIP3.Gener"},  {6, "Gener", ""}};
    for (const auto& [typ, operacja, prawo] : prawa)
        EXPECT_EQ(PrawoDeklaracji(typ, QString::fromLatin1(operacja)), QString::fromLatin1(prawo)) << typ;
}

TEST_P(PayrollListsDbTest, ContractsOfTheYearAreThoseWithABillInIt)
{
    edit().exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA, KWOTA) values "
                               "(7, 1, 'U/7', '2024-01-02', 5, 10000000), (8, 1, 'U/8', '2024-01-02', 5, 10000000)"));
    edit().exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                               "RACHUNEK_DATA) values (70, 7, 2, 5, '2024-02-01'), (80, 8, 2, 5, '2023-12-31'), "
                               "(81, 8, 2, 5, '2025-01-01'), (82, 8, 1, 5, '2024-05-01')"));
    const TZapytanieRozliczenia z = ZapytanieUmow();
    auto r = edit().exec(z.Zrodlo + u' ' + z.Polaczenie + QStringLiteral(" where ") + z.Filtr,
                         Params(QVariantMap{{QStringLiteral("pracownik"), 5},
                                            {QStringLiteral("od"), QDate(2024, 1, 1)},
                                            {QStringLiteral("do"), QDate(2025, 1, 1)}}));
    QList<int> id;
    for (; !r.eof(); r.next())
        id << r.value(0).toInt();
    EXPECT_EQ(id, QList<int>{7});
}

TEST_P(PayrollListsDbTest, MarkedIncomeFindsItsFirmThroughTheEmployee)
{
    edit().exec(QStringLiteral("insert into RV_INNY_DOCHOD (ID_PRACOWNIKA, DATA, PRZYCHOD) values (5, '2024-03-05', 10000)"));
    edit().exec(QStringLiteral("insert into RV_ZASILEK_CHOROBOWY (ID_PRACOWNIKA, DATA, PRZYCHOD) values (6, '2024-03-05', 1) "
                               "returning ID"));
    auto r = edit().exec(QStringLiteral("select ID_FIRMY from RV_V_INNY_DOCHOD_FIRMY union all select ID_FIRMY from "
                                        "RV_V_ZASILEK_CHOROBOWY_FIRMY order by 1"));
    QList<int> f;
    for (; !r.eof(); r.next())
        f << r.value(0).toInt();
    EXPECT_EQ(f, (QList<int>{1, 2}));
}

// Two users booking one list: the second waits for the row, is refused
// while the first holds it, and afterwards finds the list booked.
TEST_P(PayrollListsDbTest, SecondBookingOfAListFindsItLockedThenBooked)
{
    if (GetParam() == qx::db::Engine::SQLite)
        GTEST_SKIP() << "one program holds an embedded database";
    lista(1, 1, {2024, 3, 31}, "4242");
    auto pierwsza = testDatabase().openSession();
    auto druga = testDatabase().openSession();
    auto& a = pierwsza->connection(qx::db::LogicalConnection::Edit);
    auto& b = druga->connection(qx::db::LogicalConnection::Edit);
    a.begin();
    const auto l = ZablokujListe(a, 1);
    ASSERT_TRUE(l);
    ASSERT_FALSE(ZapisKsiegiIstnieje(a, l->IdKsiegowania));
    a.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU) values (901, 1, '2024-03-31')"));
    PowiazListeZZapisem(a, 1, 901);
    b.begin();
    EXPECT_THROW(ZablokujListe(b, 1), qx::db::DbError);
    b.rollback();
    a.commit();
    b.begin();
    const auto l2 = ZablokujListe(b, 1);
    ASSERT_TRUE(l2);
    EXPECT_TRUE(ZapisKsiegiIstnieje(b, l2->IdKsiegowania));
    b.rollback();
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_ZAPIS")).value(0).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, PayrollListsDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

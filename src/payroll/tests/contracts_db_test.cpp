// SPDX-License-Identifier: GPL-3.0-or-later
// Contracts and bills in the database: the bill's row, the schedule in the
// card's transaction, the views the lists and reports read, the month's
// booking queries and the conditions of the contracts' list.
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/filters/sql_info.h"
#include "payroll/contract_booking.h"
#include "payroll/contract_conditions.h"
#include "payroll/contracts.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/database.h"
#include <QElapsedTimer>
#include <functional>
#include <QProcess>
#include <csignal>
#include <sys/types.h>

namespace qx::test {
namespace {

using namespace qx::payroll;

Currency kw(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

class ContractsDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        BiezaceStawkiZUS = {};
        edit().exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1) "
                                   "values (5, 1, 'Kowalski', 'Jan')"));
        // E 19.52, RP 6.5, RU 1.5, C 2.45, W 1.67, Z 9, FP 2.45, FGSP 0.1; the
        // test's own rows in place of those a new database holds.
        edit().exec(QStringLiteral("delete from RV_STAWKA_ZUS"));
        edit().exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, "
                                   "CHOROBOWE, WYPADKOWE, ZDROWOTNE_P, FP, FGSP) values "
                                   "('2024-01-01', 195200, 65000, 15000, 24500, 16700, 90000, 24500, 1000)"));
        umowa(7, QStringLiteral("7/2024"), 1, {2024, 1, 2});
    }
    void TearDown() override
    {
        BiezaceStawkiZUS = {};
        ProgramDatabaseTest::TearDown();
    }
    void umowa(int id, const QString& numer, int rodzaj, const QDate& data)
    {
        edit().exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA, RODZAJ_UMOWY, "
                                   "STAWKA_PODATKOWA, KWOTA) values (?, 1, ?, ?, 5, ?, 120000, 10000000)"),
                    qx::db::Params(QVariantList{id, numer, data, rodzaj}));
    }
    TUmowaHarmonogramu harmonogram()
    {
        TUmowaHarmonogramu u;
        u.IdUmowy = 7;
        u.IdPracownika = 5;
        u.Numer = QStringLiteral("7/2024");
        u.Ubezpieczenia = {true, true, true, true, true};
        u.ProcentKosztow = kw("20");
        u.StawkaPodatku = kw("12");
        u.Kwota = kw("3000");
        u.IloscRat = 3;
        u.DataStartowa = {2024, 1, 31};
        return u;
    }
    TRachunekUmowy rachunek(int id, const QString& numer, const QDate& data, const char* kwota)
    {
        TUmowaHarmonogramu u = harmonogram();
        PobierzStawkiZUS(edit(), 1, data);
        TRachunekUmowy r = RachunekRaty(u, {kw(kwota), {}, data, numer}, BiezaceStawkiZUS);
        r.Id = id;
        WstawRachunek(edit(), r);
        return r;
    }
    int noweId() { return ++ostatnieId_; }
    int ostatnieId_ = 100;
    RecordingPresenter komunikaty;
};

TEST_P(ContractsDbTest, BillRowReadsBackAsWritten)
{
    TRachunekUmowy r = rachunek(1, QStringLiteral("7/2024/01"), {2024, 3, 5}, "1000");
    r.Ekwiwalent = kw("50");
    r.Zaksiegowany = true;
    ZapiszRachunek(edit(), r);
    const TRachunekUmowy w = WczytajRachunek(edit(), 1);
    EXPECT_EQ(w.Numer, r.Numer);
    EXPECT_EQ(w.Data, r.Data);
    EXPECT_EQ(w.Kwota, kw("1000"));
    EXPECT_EQ(w.Ekwiwalent, kw("50"));
    EXPECT_EQ(w.ZUSU(), kw("137.10"));
    EXPECT_EQ(w.Naleznosc, r.Naleznosc);
    EXPECT_EQ(w.Koszty, r.Koszty);
    EXPECT_EQ(w.IdPracownika, 5);
    EXPECT_TRUE(w.Zaksiegowany);
    EXPECT_FALSE(InneStawki(w, BiezaceStawkiZUS));
    EXPECT_EQ(w.Ubezpieczenia, r.Ubezpieczenia);
}

// A bill's amount below a grosz is refused with the program's fault
// message, on insert and on update, and nothing of the bill is written.
TEST_P(ContractsDbTest, BillAmountsBelowAGroszAreRefusedUnwritten)
{
    const TRachunekUmowy zapisany = rachunek(1, QStringLiteral("7/2024/01"), {2024, 3, 5}, "1000");
    struct Przypadek {
        const char* nazwa;
        std::function<void(TRachunekUmowy&)> zmien;
    };
    const QList<Przypadek> przypadki{
        {"gross", [](TRachunekUmowy& r) { r.Kwota = kw("1000.005"); }},
        {"amount due", [](TRachunekUmowy& r) { r.Naleznosc = kw("0.0001"); }},
        {"costs", [](TRachunekUmowy& r) { r.Koszty = kw("-172.5851"); }},
        {"to the account", [](TRachunekUmowy& r) { r.NaKontoOsobiste = kw("10.0050"); }},
    };
    const auto blad = [](const std::function<void()>& zapis) {
        try {
            zapis();
        } catch (const EMessOut& e) {
            return e.message();
        }
        return QString();
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TRachunekUmowy nowy = zapisany;
        nowy.Id = 2;
        p.zmien(nowy);
        EXPECT_TRUE(blad([&] { WstawRachunek(edit(), nowy); }).contains(QStringLiteral("nie jest kwotą w pełnych groszach")));
        EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where ID = 2")).value(0).toInt(), 0);
        TRachunekUmowy zmieniony = zapisany;
        p.zmien(zmieniony);
        zmieniony.Numer = QStringLiteral("zmieniony");
        EXPECT_TRUE(blad([&] { ZapiszRachunek(edit(), zmieniony); })
                        .startsWith(QStringLiteral("Błąd programu: kwota ")));
        const TRachunekUmowy w = WczytajRachunek(edit(), 1);
        EXPECT_EQ(w.Numer, zapisany.Numer);
        EXPECT_EQ(w.Kwota, zapisany.Kwota);
        EXPECT_EQ(w.Naleznosc, zapisany.Naleznosc);
    }
}

TEST_P(ContractsDbTest, DefaultTaxRateByYear)
{
    edit().exec(QStringLiteral("delete from RV_STAWKA_PD"));
    edit().exec(QStringLiteral("insert into RV_STAWKA_PD (ROK, WARTOSC_OD, STAWKA) values (2024, 0, 120000), "
                               "(2024, 1200000000, 320000)"));
    const std::pair<int, const char*> przypadki[] = {{2003, "20"}, {2008, "19"}, {2009, "18"}, {2019, "18"},
                                                     {2024, "12"}, {2025, "18"}};
    for (const auto& [rok, stawka] : przypadki)
        EXPECT_EQ(DomyslnaStawkaPodatkuUmowy(edit(), rok), kw(stawka)) << rok;
}

TEST_P(ContractsDbTest, ScheduleReplacesTheBillsWithRatesOfEachDate)
{
    // Other rates from March: the third instalment is computed with them.
    edit().exec(QStringLiteral("insert into RV_STAWKA_ZUS (DATA_OD, EMERYTALNE, RENTOWE_UBEZP, CHOROBOWE) values "
                               "('2024-03-01', 200000, 15000, 24500)"));
    rachunek(1, QStringLiteral("stary"), {2024, 1, 5}, "10");
    komunikaty.answer(IDYES);
    QList<TRachunekUmowy> dodane;
    ASSERT_EQ(GenerujHarmonogram(edit(), 1, harmonogram(), {2024, 2, 1}, [this] { return noweId(); },
                                 [&dodane](const TRachunekUmowy& r) { dodane << r; }),
              TWynikHarmonogramu::Utworzony);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga"));
    auto r = edit().exec(QStringLiteral("select ID, RACHUNEK_NUMER, RACHUNEK_DATA, RACHUNEK_E from RV_POZYCJA_LISTY_PLAC "
                                        "where TYP_NAGLOWKA = 2 and ID_NAGLOWKA = 7 order by ID"));
    const char* numery[] = {"7/2024/01", "7/2024/02", "7/2024/03"};
    const QDate daty[] = {{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}};
    const qlonglong emerytalne[] = {195200, 195200, 200000};
    for (int i = 0; i < 3; ++i, r.next()) {
        ASSERT_FALSE(r.eof()) << i;
        EXPECT_EQ(r.value(0).toInt(), 101 + i);
        EXPECT_EQ(r.value(1).toString(), QString::fromLatin1(numery[i]));
        EXPECT_EQ(r.value(2).toDate(), daty[i]);
        EXPECT_EQ(r.value(3).toLongLong(), emerytalne[i]);
    }
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(dodane.size(), 3);
    // The working month's rates are the current set afterwards.
    EXPECT_EQ(BiezaceStawkiZUS.Emerytalne, kw("19.52"));
}

TEST_P(ContractsDbTest, ScheduleRefusedWhileABillIsBooked)
{
    TRachunekUmowy r = rachunek(1, QStringLiteral("7/2024/01"), {2024, 1, 5}, "10");
    r.Zaksiegowany = true;
    ZapiszRachunek(edit(), r);
    EXPECT_EQ(GenerujHarmonogram(edit(), 1, harmonogram(), {2024, 2, 1}, [this] { return noweId(); }, {}),
              TWynikHarmonogramu::Zaksiegowane);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Część rachunków została już zaksięgowana.\nNie można utworzyć harmonogramu. "));
    auto n = edit().exec(QStringLiteral("select count(*) from RV_POZYCJA_LISTY_PLAC where ID_NAGLOWKA = 7"));
    EXPECT_EQ(n.value(0).toInt(), 1);
}

TEST_P(ContractsDbTest, ScheduleAnsweredNoKeepsTheBills)
{
    rachunek(1, QStringLiteral("7/2024/01"), {2024, 1, 5}, "10");
    komunikaty.answer(IDNO);
    EXPECT_EQ(GenerujHarmonogram(edit(), 1, harmonogram(), {2024, 2, 1}, [this] { return noweId(); }, {}),
              TWynikHarmonogramu::Rezygnacja);
    auto n = edit().exec(QStringLiteral("select RACHUNEK_NUMER from RV_POZYCJA_LISTY_PLAC where ID_NAGLOWKA = 7"));
    ASSERT_FALSE(n.eof());
    EXPECT_EQ(n.value(0).toString(), QStringLiteral("7/2024/01"));
}

TEST_P(ContractsDbTest, BillsViewCarriesFundsAndKinds)
{
    TRachunekUmowy r = rachunek(1, QStringLiteral("7/2024/01"), {2024, 3, 5}, "1000");
    r.BrakFGSP = true;
    ZapiszRachunek(edit(), r);
    umowa(8, QStringLiteral("8/2024"), 2, {2024, 1, 3});
    edit().exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                               "RACHUNEK_DATA, RACHUNEK_NUMER, PUER, ZUSU, ZUSP, UBEZPIECZENIE_ZDROWOTNE_POBRANE, "
                               "RACHUNEK_ZAKSIEGOWANY) values (2, 8, 2, 5, '2024-03-06', '8/2024/01', 3330000, 10000, "
                               "20000, 5000, 1)"));
    auto v = edit().exec(QStringLiteral("select RODZAJ_UMOWY, PRACOWNIK, KWOTA_FP, KWOTA_FGSP, RAZEM_ZB, "
                                        "RAZEM_ZD_FPFGSP, ZAKSIEGOWANY_TXT, STAWKA_PODATKU, FP from "
                                        "RV_V_RACHUNKI_UMOWY_ZT order by ID"));
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(v.value(0).toString(), QStringLiteral("D"));
    EXPECT_EQ(v.value(1).toString(), QStringLiteral("Kowalski Jan"));
    EXPECT_EQ(v.value(2).toLongLong(), 245000);   // 2.45 % of 1000.00
    EXPECT_EQ(v.value(3).toLongLong(), 0);        // no FGSP for this bill
    EXPECT_EQ(v.value(6).toString(), QStringLiteral("Nie"));
    EXPECT_EQ(v.value(7).toLongLong(), 120000);
    EXPECT_EQ(v.value(8).toLongLong(), 24500);
    v.next();
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(v.value(0).toString(), QStringLiteral("Z"));
    EXPECT_EQ(v.value(2).toLongLong(), 81600);    // 2.45 % of 333.00 = 8.1585 -> 8.16
    EXPECT_EQ(v.value(3).toLongLong(), 3300);     // 0.1 % of 333.00 = 0.333 -> 0.33
    EXPECT_EQ(v.value(4).toLongLong(), 30000);
    EXPECT_EQ(v.value(5).toLongLong(), 30000 + 5000 + 81600 + 3300);
    EXPECT_EQ(v.value(6).toString(), QStringLiteral("Tak"));
}

// The bills list's first page walks the firm's contracts by number: it
// does not sort every bill of the firm first.
TEST_P(ContractsDbTest, BillsListFirstPageFollowsTheContractNumbers)
{
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        auto r = edit().exec(QStringLiteral("select indexdef from pg_indexes where indexname = 'ix_umowa_firma_numer'"));
        ASSERT_FALSE(r.eof());
        EXPECT_TRUE(r.value(0).toString().contains(QStringLiteral("(id_firmy, numer)"))) << qPrintable(r.value(0).toString());
        return;
    }
    // Planned over a firm's many contracts with ten bills each, as SQLite
    // weighs them once it has the tables' statistics.
    edit().exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA) "
                               "with recursive n(i) as (select 100 union all select i + 1 from n where i < 599) "
                               "select i, 1 + i % 2, i || '/2024', '2024-01-02', 5 from n"));
    edit().exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                               "RACHUNEK_DATA) with recursive n(i) as (select 1000 union all select i + 1 from n "
                               "where i < 5999) select i, i / 10, 2, 5, '2024-03-05' from n"));
    edit().exec(QStringLiteral("analyze"));
    QString plan;
    for (auto r = edit().exec(QStringLiteral("explain query plan select * from (") + ZrodloListyRachunkow()
                                  + QStringLiteral(" where ID_FIRMY = ?) qx_l order by qx_l.NUMER, qx_l.ID limit 101"),
                              qx::db::Params(QVariantList{1}));
         !r.eof(); r.next())
        plan += r.value(3).toString() + u'\n';
    EXPECT_TRUE(plan.contains(QStringLiteral("IX_UMOWA_FIRMA_NUMER"))) << qPrintable(plan);
    EXPECT_FALSE(plan.contains(QStringLiteral("TEMP B-TREE FOR ORDER BY"))) << qPrintable(plan);
}

TEST_P(ContractsDbTest, ContractsViewSumsTheBills)
{
    rachunek(1, QStringLiteral("7/2024/01"), {2024, 3, 5}, "1000");
    rachunek(2, QStringLiteral("7/2024/02"), {2024, 4, 5}, "500");
    umowa(8, QStringLiteral("8/2024"), 2, {2024, 1, 3});
    auto v = edit().exec(QStringLiteral("select * from RV_V_UMOWA where ID_FIRMY = 1 order by ID"));
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(v.value(0).toInt(), 7);
    EXPECT_EQ(v.value(1).toString(), QStringLiteral("7/2024"));
    EXPECT_EQ(v.value(3).toString(), QStringLiteral("Kowalski"));
    EXPECT_EQ(v.value(6).toLongLong(), 15000000);
    const auto b1 = WczytajRachunek(edit(), 1), b2 = WczytajRachunek(edit(), 2);
    EXPECT_EQ(v.value(7).toLongLong(), (b1.Zaliczka + b2.Zaliczka).raw());
    EXPECT_EQ(v.value(8).toLongLong(), (b1.Naleznosc + b2.Naleznosc).raw());
    v.next();
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(v.value(6).toLongLong(), 0);
    EXPECT_EQ(v.value(QStringLiteral("RODZAJ_UMOWY")).toInt(), 2);
}

TEST_P(ContractsDbTest, MonthsBillsCountedSummedAndCheckedForRates)
{
    rachunek(1, QStringLiteral("7/2024/01"), {2024, 3, 5}, "1000");
    rachunek(2, QStringLiteral("7/2024/02"), {2024, 3, 6}, "500");
    rachunek(3, QStringLiteral("7/2024/03"), {2024, 4, 6}, "700");
    edit().exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set RACHUNEK_RP = 65001 where ID = 2"));
    const TMiesiacRachunkow marzec{1, 2024, 3};
    PobierzStawkiZUS(edit(), 1, {2024, 3, 1});
    EXPECT_EQ(RachunkiZInnymiStawkami(edit(), marzec, BiezaceStawkiZUS), QStringList{QStringLiteral("7/2024/02")});
    EXPECT_TRUE(RachunkiZInnymiStawkami(edit(), marzec, BiezaceStawkiZUS, 1).isEmpty());
    OznaczZaksiegowane(edit(), {1});
    EXPECT_EQ(PoliczRachunki(edit(), marzec, true), 1);
    EXPECT_EQ(PoliczRachunki(edit(), marzec, false), 1);
    EXPECT_EQ(SumujRachunki(edit(), marzec, true), kw("1000"));
    EXPECT_EQ(SumujRachunki(edit(), marzec, false), kw("500"));
    const auto wszystkie = RachunkiDoKsiegowania(edit(), marzec, TZbiorRachunkow::Wszystkie, 2);
    ASSERT_EQ(wszystkie.size(), 2);
    EXPECT_EQ(wszystkie[0].Kwota, kw("862.90"));
    EXPECT_EQ(wszystkie[0].NumerUmowy, QStringLiteral("7/2024"));
    EXPECT_EQ(RachunkiDoKsiegowania(edit(), marzec, TZbiorRachunkow::Zaksiegowane, 1).size(), 1);
}

TEST_P(ContractsDbTest, ContractGoesWithItsBillsUnlessOneIsBooked)
{
    umowa(8, QStringLiteral("8/2024"), 1, {2024, 1, 3});
    rachunek(1, QStringLiteral("7/2024/01"), {2024, 3, 5}, "100");
    rachunek(2, QStringLiteral("8/2024/01"), {2024, 3, 5}, "100");
    edit().exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set ID_NAGLOWKA = 8 where ID = 2"));
    OznaczZaksiegowane(edit(), {2});
    EXPECT_FALSE(MoznaUsunacUmowy(edit(), {7, 8}));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Ten rachunek został zaksięgowany i nie można go usunąć"));
    EXPECT_TRUE(MoznaUsunacUmowy(edit(), {7}));
    UsunRachunkiUmow(edit(), {7});
    auto r = edit().exec(QStringLiteral("select ID from RV_POZYCJA_LISTY_PLAC"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 2);
    r.next();
    EXPECT_TRUE(r.eof());
}

// Two sessions booking one bill: the second is told at once that the row is
// held, and the first one's booking goes on.
TEST_P(ContractsDbTest, SecondSessionCannotLockABillBeingBooked)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite has one writer";
    rachunek(1, QStringLiteral("7/2024/01"), {2024, 3, 5}, "1000");
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);
    qx::db::Transaction t(edit());
    const auto pierwszy = ZablokujRachunek(edit(), 1, 2);
    ASSERT_TRUE(pierwszy);
    EXPECT_EQ(pierwszy->Kwota, kw("862.90"));
    QElapsedTimer czas;
    czas.start();
    {
        qx::db::Transaction t2(c2);
        EXPECT_THROW(ZablokujRachunek(c2, 1, 2), qx::db::DbError);
    }
    EXPECT_LT(czas.elapsed(), 10000);
    OznaczZaksiegowane(edit(), {1});
    t.commit();
    EXPECT_EQ(PoliczRachunki(edit(), {1, 2024, 3}, true), 1);
}

// The contracts list's "Umowy z rachunkami w okresie" over the bills' view.
TEST_P(ContractsDbTest, ContractsWithBillsInThePeriod)
{
    umowa(8, QStringLiteral("8/2023"), 1, {2023, 3, 1});
    umowa(9, QStringLiteral("9/2025"), 1, {2025, 3, 1});
    umowa(10, QStringLiteral("10/2025"), 1, {2025, 3, 1});
    rachunek(1, QStringLiteral("8/2023/01"), {2023, 3, 20}, "100");
    edit().exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set ID_NAGLOWKA = 8 where ID = 1"));
    // Wednesday 12 March 2025: the week is Monday 10 to Sunday 16.
    rachunek(2, QStringLiteral("9/2025/01"), {2025, 3, 16}, "100");
    edit().exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set ID_NAGLOWKA = 9 where ID = 2"));
    rachunek(3, QStringLiteral("10/2025/01"), {2025, 3, 9}, "100");
    edit().exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set ID_NAGLOWKA = 10 where ID = 3"));
    auto umowy = [this](int kod, const QDate& dzisiaj) {
        SQLInfo w;
        WarunekUmowZRachunkami(kod, dzisiaj, {2025, 3, 1}, w);
        QVariantMap p = w.Parametry;
        auto r = edit().exec(QStringLiteral("select ID from RV_V_UMOWA where ") + w.Where + QStringLiteral(" order by ID"),
                             qx::db::Params(p));
        QList<int> id;
        for (; !r.eof(); r.next())
            id << r.value(0).toInt();
        return id;
    };
    EXPECT_EQ(umowy(10, {2025, 3, 12}), (QList<int>{9}));
    // On a Sunday the week runs from the next day.
    EXPECT_EQ(umowy(10, {2025, 3, 9}), (QList<int>{9}));
    EXPECT_EQ(umowy(10, {2025, 3, 8}), (QList<int>{10}));
    EXPECT_EQ(umowy(20, {2025, 3, 12}), (QList<int>{8, 9, 10}));
    EXPECT_EQ(umowy(200, {2025, 3, 12}), (QList<int>{9, 10}));
    // "Wszystkie" leaves out the contract without bills.
    EXPECT_EQ(umowy(0, {2025, 3, 12}), (QList<int>{8, 9, 10}));
    EXPECT_EQ(umowy(104, {2025, 3, 12}), (QList<int>{}));
}

// Runs the child's work on this database and kills it before its commit.
void zabijPrzedZatwierdzeniem(TestDatabase& baza, bool sqlite, const char* praca)
{
    if (sqlite)
        baza.close();
    {
        QProcess dziecko;
        dziecko.start(QStringLiteral(QX_PAYROLL_SAVE_CHILD), {baza.profileText(), QString::fromLatin1(praca)});
        ASSERT_TRUE(dziecko.waitForStarted(10000));
        ASSERT_TRUE(dziecko.waitForReadyRead(60000)) << dziecko.readAllStandardError().toStdString();
        EXPECT_EQ(dziecko.readLine().trimmed(), QByteArray("w trakcie"));
        ::kill(pid_t(dziecko.processId()), SIGKILL);
        dziecko.waitForFinished(10000);
    }
    if (sqlite)
        baza.reopen();
}

// A program killed inside a contract's save leaves neither the contract nor
// any of its bills; the contracts saved before stay.
TEST_P(ContractsDbTest, KilledSaveLeavesNoContractAndNoBill)
{
    rachunek(1, QStringLiteral("7/2024/01"), {2024, 1, 31}, "1000");
    zabijPrzedZatwierdzeniem(testDatabase(), GetParam() == qx::db::Engine::SQLite, "umowa");
    const auto ile = [this](const char* sql) { return edit().exec(QString::fromLatin1(sql)).value(0).toInt(); };
    EXPECT_EQ(ile("select count(*) from RV_UMOWA where ID = 8"), 0);
    EXPECT_EQ(ile("select count(*) from RV_POZYCJA_LISTY_PLAC where ID_NAGLOWKA = 8"), 0);
    EXPECT_EQ(ile("select count(*) from RV_UMOWA"), 1);
    EXPECT_EQ(ile("select count(*) from RV_POZYCJA_LISTY_PLAC"), 1);
}

// A program killed in the bills' transfer run leaves the bills it finished
// with their documents and marks, and no document without its mark.
TEST_P(ContractsDbTest, KilledTransferRunLeavesNoDocumentWithoutItsMark)
{
    rachunek(1, QStringLiteral("7/2024/01"), {2024, 3, 5}, "1000");
    rachunek(2, QStringLiteral("7/2024/02"), {2024, 3, 20}, "1000");
    edit().exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set NA_KONTO_OSOBISTE = 8629000"));
    zabijPrzedZatwierdzeniem(testDatabase(), GetParam() == qx::db::Engine::SQLite, "przelewy");
    const auto ile = [this](const char* sql) { return edit().exec(QString::fromLatin1(sql)).value(0).toInt(); };
    EXPECT_EQ(ile("select count(*) from RV_DOKUMENT_FINANSOWY"), 1);
    EXPECT_EQ(ile("select count(*) from RV_POZYCJA_LISTY_PLAC where PRZELEW = 1"), 1);
    EXPECT_EQ(ile("select ID from RV_POZYCJA_LISTY_PLAC where PRZELEW = 1"), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, ContractsDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

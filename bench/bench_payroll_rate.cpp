// SPDX-License-Identifier: GPL-3.0-or-later
// A payroll list of 1,000 employees and the tax rate of one line, each
// beside the same work done plainly. The databases are made by the
// program's own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST
// names a server.
//
// The list: a firm of 1,000 employees with the lists of January to
// November (11,000 lines); the December list's lines computed and saved
// with the program's functions (the employees' earlier lists of the year
// and the scale, the insurance titles, the lines' benefits, the
// computation, the insert), then the list's totals, in one transaction
// taken back at the end: each input read once for the whole list, and
// again line by line as the line form does. Its plain reference is one
// INSERT ... SELECT reading the same sums and writing the same lines, then
// the same totals.
//
// The rate: UstalStawkePodatku for one employee among 1,000,000 lines
// (1,000 employees of one office, 1,000 lists), beside the two statements
// it runs done bare on the same table, and beside the same employee's rate
// in a table of his 1,000 lines alone.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "payroll/payroll_lines.h"
#include "payroll/zus_rates.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using qx::Currency;
using qx::db::Params;

constexpr int kEmployee = 500;
constexpr int kEmployees = 1'000;
constexpr int kLists = 1'000;

// The payroll list's firm: its monthly lists 1..11, the new one 12.
constexpr int kFirm = 1;
constexpr int kMonths = 11;
constexpr int kNewList = 12;
const QDate kNewListDate(2024, 12, 31);
constexpr int kFirstNewLine = 100'000;

struct Fixture {
    std::unique_ptr<qx::db::Database> small;
    std::unique_ptr<qx::db::Database> large;
    std::unique_ptr<qx::db::Database> firm;
};

// 1..n as the rows of a query, on both engines.
QString numbers(int n)
{
    return QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) ").arg(n);
}

// The bench's own scale in place of those a new database holds.
void taxScale(qx::db::Connection& c)
{
    c.exec(QStringLiteral("delete from RV_STAWKA_PD"));
    c.exec(QStringLiteral("insert into RV_STAWKA_PD (ID, ROK, WARTOSC_OD, STAWKA) values (1, 2024, 0, 120000), "
                          "(2, 2024, 1200000000, 320000)"));
}

// Lists 1..lists, one a day from 2024-01-01, each with a line of every
// employee (in that order, as they would have been saved); the measured
// employee's lines are the same in both tables.
std::unique_ptr<qx::db::Database> payrollTable(qx::db::Engine engine, QTemporaryDir& folder, const QString& name,
                                               int lists, int employees)
{
    auto db = qx::bench::ProgramDatabase(engine, folder, name + QStringLiteral(".qxdb"), name);
    auto& c = db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    taxScale(c);
    for (int l = 1; l <= lists; ++l)
        c.exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values (?, 1, ?, ?)"),
               Params(QVariantList{l, QString::number(l), QDate(2024, 1, 1).addDays(l % 366)}));
    const QString employee = employees == 1 ? QString::number(kEmployee) : QStringLiteral("E.I");
    c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, BRUTTO, SEU, "
                          "KOSZT_UZYSKANIA) ")
               + numbers(std::max(lists, employees))
               + QStringLiteral("select (L.I - 1) * %1 + E.I, L.I, 1, %2, 50000000, 5000000, 2500000 from N L, N E "
                                "where L.I <= %3 and E.I <= %1 order by L.I, E.I")
                     .arg(employees)
                     .arg(employee)
                     .arg(lists),
           {}, 0);
    c.commit();
    qx::bench::SettleTables(c, {"RV_LISTA_PLAC", "RV_POZYCJA_LISTY_PLAC", "RV_STAWKA_PD"});
    return db;
}

// The firm of the payroll list: 1,000 employees with their insurance data,
// the lists of January to November with a line of each, the rates of 2024.
std::unique_ptr<qx::db::Database> payrollFirm(qx::db::Engine engine, QTemporaryDir& folder)
{
    const QString name = QStringLiteral("qx_bench_lista_plac");
    auto db = qx::bench::ProgramDatabase(engine, folder, name + QStringLiteral(".qxdb"), name);
    auto& c = db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    taxScale(c);
    c.exec(QStringLiteral("delete from RV_STAWKA_ZUS"));
    c.exec(QStringLiteral("insert into RV_STAWKA_ZUS (ID, DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, CHOROBOWE, "
                          "WYPADKOWE, ZDROWOTNE_P, ZDROWOTNE_O, FP, FGSP, PLACA_MINIMALNA) values "
                          "(1, ?, 195200, 65000, 15000, 24500, 16700, 90000, 77500, 24500, 1000, 42420000)"),
           Params(QVariantList{QDate(2024, 1, 1)}));
    c.exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, ZATRUDNIENIE_DATA, OEMERYTALNE, OCHOROBOWE, "
                          "ORENTOWE, OWYPADKOWE, OZDROWOTNE_DATA, TYTUL_UBEZPIECZENIA_KOD) ")
               + numbers(kEmployees) + QStringLiteral("select I, ?, 1, 1, 1, 1, ?, '011000' from N"),
           Params(QVariantList{QDate(2020, 1, 1), QDate(2020, 1, 1)}), 0);
    for (int m = 1; m <= kMonths; ++m)
        c.exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values (?, ?, ?, ?)"),
               Params(QVariantList{m, kFirm, QString::number(m), QDate(2024, m, 1).addMonths(1).addDays(-1)}));
    c.exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values (?, ?, ?, ?)"),
           Params(QVariantList{kNewList, kFirm, QString::number(kNewList), kNewListDate}));
    c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                          "PLACA_ZASADNICZA, BRUTTO, SEU, SRU, SCU, KOSZT_UZYSKANIA, STAWKA_PODATKU) ")
               + numbers(kEmployees)
               + QStringLiteral("select (L.I - 1) * %1 + E.I, L.I, 1, E.I, 60000000 + E.I * 10000, "
                                "60000000 + E.I * 10000, 5856000, 900000, 1470000, 2500000, 120000 "
                                "from N L, N E where L.I <= %2 order by L.I, E.I")
                     .arg(kEmployees)
                     .arg(kMonths),
           {}, 0);
    c.commit();
    qx::bench::SettleTables(c, {"RV_LISTA_PLAC", "RV_POZYCJA_LISTY_PLAC", "RV_DANE_PRACOWNIKA", "RV_STAWKA_ZUS",
                                "RV_STAWKA_PD"});
    return db;
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->firm = payrollFirm(engine, folder);
    f->small = payrollTable(engine, folder, QStringLiteral("qx_bench_stawka_mala"), kLists, 1);
    f->large = payrollTable(engine, folder, QStringLiteral("qx_bench_stawka_duza"), kLists, kEmployees);
    return f;
}

// The lines taken back by the runs before leave dead rows on PostgreSQL,
// which the bench server, without autovacuum, would keep: each run starts,
// untimed, without them, as a list saved once would.
void settleLines(benchmark::State& state, qx::db::Connection& c)
{
    if (c.engine() != qx::db::Engine::PostgreSQL)
        return;
    state.PauseTiming();
    c.exec(QStringLiteral("vacuum RV_POZYCJA_LISTY_PLAC"), {}, 0);
    state.ResumeTiming();
}

// The December list's lines as the list's functions compute and save them
// together: each input read once for all the lines (the employees' rates,
// their insurance titles, the lines' benefits), each line computed, the
// lines written several to a statement.
void payrollList(benchmark::State& state, qx::db::Database* db)
{
    using namespace qx::payroll;
    auto& c = db->connection(qx::db::LogicalConnection::Edit);
    const QDate okresDo(2024, 12, 31);
    for (auto _ : state) {
        settleLines(state, c);
        c.begin();
        if (!PobierzStawkiZUS(c, kFirm, kNewListDate)) {
            state.SkipWithError("no ZUS rates");
            break;
        }
        const TStawkiZUS stawki = BiezaceStawkiZUS;
        QList<int> pracownicy, pozycje;
        for (int e = 1; e <= kEmployees; ++e) {
            pracownicy << e;
            pozycje << kFirstNewLine + e;
        }
        const QHash<int, TStawkaPodatku> stawkiPodatku = UstalStawkiPodatku(c, pracownicy, kNewList, kNewListDate);
        const QHash<int, TTytulyUbezpieczen> tytuly = TytulyUbezpieczen(c, pracownicy, okresDo);
        const QHash<int, TSumySwiadczen> swiadczenia = SumujSwiadczenia(c, pozycje, false);
        QList<TPozycjaListy> linie;
        linie.reserve(kEmployees);
        for (int e = 1; e <= kEmployees; ++e) {
            TPozycjaListy p;
            p.Id = kFirstNewLine + e;
            p.IdNaglowka = kNewList;
            p.IdPracownika = e;
            p.PlacaZasadnicza = Currency::fromRaw(60000000 + qint64(e) * 10000);
            p.KosztUzyskania = Currency::fromWhole(250);
            p.OdliczenieOdPodatku = Currency::fromWhole(300);
            p.ObliczajAutomatycznie = true;
            p.StawkaPodatku = stawkiPodatku.value(e).Stawka;
            if (const auto t = tytuly.constFind(e); t != tytuly.cend()) {
                p.OEmerytalne = t->Ubezpieczenia.Emerytalne;
                p.ORentowe = t->Ubezpieczenia.Rentowe;
                p.OChorobowe = t->Ubezpieczenia.Chorobowe;
                p.OWypadkowe = t->Ubezpieczenia.Wypadkowe;
                p.OZdrowotne = t->Ubezpieczenia.Zdrowotne;
            }
            const TSkladnikiZUS s = ObliczPozycje(p, swiadczenia.value(p.Id), stawki, kNewListDate);
            p.ZaliczkaNaPodatek = s.Zaliczka_Na_Podatek;
            p.ZdrowotnePobrane = s.Ubezpieczenie_Zdrowotne_Pobrane;
            p.ZdrowotneOdliczone = s.Ubezpieczenie_Zdrowotne_Odliczone;
            p.Naleznosc = s.Naleznosc;
            linie << p;
        }
        WstawPozycje(c, linie);
        const TSumyListy sumy = SumyListy(c, kNewList);
        c.rollback();
        if (sumy.Ilosc != kEmployees) {
            state.SkipWithError("lines missing");
            break;
        }
        benchmark::DoNotOptimize(sumy.Brutto);
    }
}

// The same list, each line computed and saved alone as its form does.
void payrollListLineByLine(benchmark::State& state, qx::db::Database* db)
{
    using namespace qx::payroll;
    auto& c = db->connection(qx::db::LogicalConnection::Edit);
    const QDate okresDo(2024, 12, 31);
    for (auto _ : state) {
        settleLines(state, c);
        c.begin();
        if (!PobierzStawkiZUS(c, kFirm, kNewListDate)) {
            state.SkipWithError("no ZUS rates");
            break;
        }
        const TStawkiZUS stawki = BiezaceStawkiZUS;
        for (int e = 1; e <= kEmployees; ++e) {
            TPozycjaListy p;
            p.Id = kFirstNewLine + e;
            p.IdNaglowka = kNewList;
            p.IdPracownika = e;
            p.PlacaZasadnicza = Currency::fromRaw(60000000 + qint64(e) * 10000);
            p.KosztUzyskania = Currency::fromWhole(250);
            p.OdliczenieOdPodatku = Currency::fromWhole(300);
            p.ObliczajAutomatycznie = true;
            p.StawkaPodatku = UstalStawkePodatku(c, e, kNewList, kNewListDate).Stawka;
            if (const auto t = TytulyUbezpieczen(c, e, okresDo)) {
                p.OEmerytalne = t->Ubezpieczenia.Emerytalne;
                p.ORentowe = t->Ubezpieczenia.Rentowe;
                p.OChorobowe = t->Ubezpieczenia.Chorobowe;
                p.OWypadkowe = t->Ubezpieczenia.Wypadkowe;
                p.OZdrowotne = t->Ubezpieczenia.Zdrowotne;
            }
            const TSkladnikiZUS s = ObliczPozycje(p, SumujSwiadczenia(c, p.Id, false), stawki, kNewListDate);
            p.ZaliczkaNaPodatek = s.Zaliczka_Na_Podatek;
            p.ZdrowotnePobrane = s.Ubezpieczenie_Zdrowotne_Pobrane;
            p.ZdrowotneOdliczone = s.Ubezpieczenie_Zdrowotne_Odliczone;
            p.Naleznosc = s.Naleznosc;
            WstawPozycje(c, p);
        }
        const TSumyListy sumy = SumyListy(c, kNewList);
        c.rollback();
        if (sumy.Ilosc != kEmployees) {
            state.SkipWithError("lines missing");
            break;
        }
        benchmark::DoNotOptimize(sumy.Brutto);
    }
}

// The same lines by one statement: each employee's sums of his earlier
// lists of the year, his insurance data, his line's benefits and the scale
// read, the contributions and the rate computed, the line written; then
// the same totals.
void payrollListPlain(benchmark::State& state, qx::db::Database* db)
{
    auto& c = db->connection(qx::db::LogicalConnection::Edit);
    // The amounts as BIGINT from the start: PostgreSQL computes in the type
    // of the operands.
    const QString insert = QStringLiteral(
        "insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, KOREKTA, ID_PRACOWNIKA, PLACA_ZASADNICZA, "
        "KOSZT_UZYSKANIA, ODLICZENIE_OD_PODATKU, BRUTTO, PUER, PUCW, SEU, SEP, SRU, SRP, SCU, SWP, ZUSU, ZUSP, "
        "OEMERYTALNE, ORENTOWE, OCHOROBOWE, OWYPADKOWE, OZDROWOTNE, STAWKA_PODATKU, NALEZNOSC) "
        "select ? + d.ID_PRACOWNIKA, ?, 1, 0, d.ID_PRACOWNIKA, d.PLACA, 2500000, 3000000, d.PLACA + COALESCE(b.KWOTA, 0), "
        "d.PLACA, d.PLACA, d.PLACA * 97600 / 1000000, d.PLACA * 97600 / 1000000, d.PLACA * 15000 / 1000000, "
        "d.PLACA * 65000 / 1000000, d.PLACA * 24500 / 1000000, d.PLACA * 16700 / 1000000, "
        "d.PLACA * 137100 / 1000000, d.PLACA * 179300 / 1000000, "
        "d.OEMERYTALNE, d.ORENTOWE, d.OCHOROBOWE, d.OWYPADKOWE, "
        "case when d.OZDROWOTNE_DATA > ? and d.OZDROWOTNE_DATA <= ? then 1 else 0 end, "
        "COALESCE((select STAWKA from RV_STAWKA_PD where ROK = 2024 and WARTOSC_OD <= "
        "(COALESCE(s.BRUTTO, 0) - COALESCE(s.SKLADKI, 0) - COALESCE(s.KOSZTY, 0)) / 10000 * 10000 "
        "order by WARTOSC_OD desc limit 1), 0), "
        "d.PLACA * 8629 / 10000 "
        "from (select ID_PRACOWNIKA, OEMERYTALNE, ORENTOWE, OCHOROBOWE, OWYPADKOWE, OZDROWOTNE_DATA, "
        "cast(60000000 as bigint) + ID_PRACOWNIKA * 10000 as PLACA from RV_DANE_PRACOWNIKA) d "
        "left join (select p.ID_PRACOWNIKA, sum(p.BRUTTO) as BRUTTO, sum(p.SEU + p.SRU + p.SCU) as SKLADKI, "
        "sum(p.KOSZT_UZYSKANIA) as KOSZTY from RV_POZYCJA_LISTY_PLAC p join RV_LISTA_PLAC l on l.ID = p.ID_NAGLOWKA "
        "where p.TYP_NAGLOWKA = 1 and l.ID <> ? and l.DATA_LISTY >= ? and l.DATA_LISTY < ? group by p.ID_PRACOWNIKA) s "
        "on s.ID_PRACOWNIKA = d.ID_PRACOWNIKA "
        "left join (select ID_POZYCJI_LISTY_PLAC, sum(KWOTA) as KWOTA from RV_SWIADCZENIE where KOD_SWIADCZENIA in (")
        + QString::fromLatin1(qx::payroll::KodyChorobowe)
        + QStringLiteral(") group by ID_POZYCJI_LISTY_PLAC) b on b.ID_POZYCJI_LISTY_PLAC = ? + d.ID_PRACOWNIKA");
    const Params values(QVariantList{kFirstNewLine, kNewList, QDate(1900, 1, 1), QDate(2024, 12, 31), kNewList,
                                     QDate(2024, 1, 1), QDate(2024, 12, 1), kFirstNewLine});
    for (auto _ : state) {
        settleLines(state, c);
        c.begin();
        const int written = c.exec(insert, values, 0).rowsAffected();
        const qx::payroll::TSumyListy sumy = qx::payroll::SumyListy(c, kNewList);
        c.rollback();
        if (written != kEmployees || sumy.Ilosc != kEmployees) {
            state.SkipWithError("lines missing");
            break;
        }
        benchmark::DoNotOptimize(sumy.Brutto);
    }
}

void rate(benchmark::State& state, qx::db::Database* db)
{
    auto& c = db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::payroll::UstalStawkePodatku(c, kEmployee, 0, QDate(2024, 12, 31)));
}

// The two statements of the rate, bare: the sums, then the year's scale,
// each placeholder written as the value the program binds for the rate
// timed above (the list of 2024-12-31 not saved yet).
void rateBare(benchmark::State& state, qx::db::Database* db)
{
    QSqlDatabase& qt = db->connection(qx::db::LogicalConnection::Edit).qt();
    const QStringList values{QStringLiteral("'2025-01-01'"), QStringLiteral("'2025-01-01'"),
                             QStringLiteral("'2025-01-01'"), QString::number(kEmployee),
                             QStringLiteral("0"),            QStringLiteral("'2024-01-01'"),
                             QStringLiteral("'2024-12-31'"), QStringLiteral("'2024-12-31'"),
                             QStringLiteral("0")};
    QString sums = qx::payroll::ZapytanieWczesniejszychPozycji();
    for (const QString& v : values)
        sums.replace(sums.indexOf(u'?'), 1, v);
    const QString scale = QStringLiteral("select DATA_OD, WARTOSC_OD, STAWKA, KWOTA_ZMNIEJSZAJACA from RV_STAWKA_PD "
                                         "where ROK = 2024");
    // A statement that fails reads nothing: it would time an error.
    if (sums.contains(u'?') || qx::bench::bareRead(qt, sums) == 0 || qx::bench::bareRead(qt, scale) == 0) {
        state.SkipWithError("the bare statements read nothing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sums));
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, scale));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/PayrollList1000").c_str(), payrollList, f->firm.get())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/PayrollList1000/Bare").c_str(), payrollListPlain, f->firm.get())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/PayrollList1000LineByLine").c_str(), payrollListLineByLine,
                                     f->firm.get())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/PayrollList1000LineByLine/Bare").c_str(), payrollListPlain,
                                     f->firm.get())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/RateIn1000Lines").c_str(), rate, f->small.get());
        benchmark::RegisterBenchmark((name + "/RateIn1000000Lines").c_str(), rate, f->large.get());
        benchmark::RegisterBenchmark((name + "/RateIn1000000Lines/Bare").c_str(), rateBare, f->large.get());
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The contract bills list's first screen over 1,000,000 bills (ten to a
// contract, nine in ten of them one firm's) read through the bills' view,
// beside a bare first 100 rows of the bills table and the list's own
// first-page statement run bare. The database is made by the program's own
// schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "payroll/contracts.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kBills = 1'000'000;
constexpr int kBillsPerContract = 10;
constexpr int kEmployees = 1'000;
constexpr int kFirm = 3;
constexpr int kScreen = 100;
const char* const kDatabase = "qx_bench_rachunki";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("rachunki.qxdb"), QLatin1String(kDatabase));
    const bool pg = engine == qx::db::Engine::PostgreSQL;
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const auto dzien = [pg](const char* od, const char* dni) {
        return pg ? QStringLiteral("date '%1' + (%2)").arg(QLatin1String(od), QLatin1String(dni))
                  : QStringLiteral("date('%1', '+' || (%2) || ' days')").arg(QLatin1String(od), QLatin1String(dni));
    };
    const QString liczby = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ");
    c.begin();
    // A rate row a year, so each bill's funds come from its year's row (in
    // place of the rows a new database holds).
    c.exec(QStringLiteral("delete from RV_STAWKA_ZUS"));
    c.exec(QStringLiteral("insert into RV_STAWKA_ZUS (ID, DATA_OD, FP, FGSP) ") + liczby.arg(30)
           + QStringLiteral("select 9000 + n.i, ") + dzien("1999-01-01", "(n.i - 1) * 366")
           + QStringLiteral(", 245000, 10000 from n"));
    c.exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1) ") + liczby.arg(kEmployees)
           + QStringLiteral("select n.i, %1, 'Nazwisko ' || n.i, 'Jan' from n").arg(kFirm));
    // Every tenth contract another firm's; the numbers sort as text.
    c.exec(QStringLiteral("insert into RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, DATA_STARTOWA, ID_PRACOWNIKA, "
                          "RODZAJ_UMOWY, STAWKA_PODATKOWA) ")
           + liczby.arg(kBills / kBillsPerContract)
           + QStringLiteral("select n.i, case when n.i % 10 = 0 then 4 else %1 end, n.i || '/2024', ").arg(kFirm)
           + dzien("2000-01-01", "n.i / 20") + QStringLiteral(", ") + dzien("2000-01-01", "n.i / 20")
           + QStringLiteral(", 1 + n.i % %1, 1 + n.i % 2, 120000 from n").arg(kEmployees));
    c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                          "RACHUNEK_NUMER, RACHUNEK_DATA, PLACA_ZASADNICZA, BRUTTO, PUER, ZUSU, ZUSP, NALEZNOSC, "
                          "ZALICZKA_NA_PODATEK, UBEZPIECZENIE_ZDROWOTNE_POBRANE, RACHUNEK_ZAKSIEGOWANY, BRAK_FGSP) ")
           + liczby.arg(kBills)
           + QStringLiteral("select n.i, 1 + (n.i - 1) / %1, 2, 1 + (1 + (n.i - 1) / %1) % %2, "
                            "(1 + (n.i - 1) / %1) || '/2024/' || (1 + (n.i - 1) % %1), ")
                 .arg(kBillsPerContract)
                 .arg(kEmployees)
           + dzien("2000-01-01", "n.i / 200")
           + QStringLiteral(", 10000000 + n.i % 1000 * 10000, 10000000 + n.i % 1000 * 10000, "
                            "10000000 + n.i % 1000 * 10000, 1371000, 1952000, 7000000, 900000, 777000, n.i % 2, "
                            "case when n.i % 7 = 0 then 1 else 0 end from n"));
    c.commit();
    qx::bench::SettleTables(c, {"RV_POZYCJA_LISTY_PLAC", "RV_UMOWA", "PRACOWNIK", "RV_STAWKA_ZUS"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// The bills list as its window sets it up for the working firm.
void ustawListe(qx::TQXADODataSet& ds, Fixture* f)
{
    ds.Connection = &f->browse;
    ds.SqlSource = qx::payroll::ZrodloListyRachunkow();
    ds.SqlMainID = QStringLiteral("ID");
    ds.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    ds.Parameters = {{QStringLiteral("firma"), kFirm}};
    ds.SqlOrder = QStringLiteral("NUMER");
}

// The first 100 bills straight from their table through the driver, in the
// order of the bills' index by contract.
void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    const QString sql = QStringLiteral("select * from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 2 "
                                       "order by ID_NAGLOWKA, ID limit 100");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

// The list's own first-page statement over the view, with its values, run
// on the layer's connection without the model.
void listStatement(benchmark::State& state, Fixture* f)
{
    qx::TQXADODataSet ds;
    ustawListe(ds, f);
    qx::BrowseModel m(ds);
    m.Open();
    const auto [sql, params] = qx::bench::FirstPageStatement(m);
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(c, sql, params, kScreen));
}

// What the window does when it opens: the list's statement for the firm,
// the first page by contract number and the display text of every cell.
void firstScreen(benchmark::State& state, Fixture* f)
{
    qx::bench::OpenFirstScreen(state, [f](qx::TQXADODataSet& ds) { ustawListe(ds, f); }, kScreen);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/ListStatement").c_str(), listStatement, f);
        benchmark::RegisterBenchmark((name + "/BillsFirstScreen").c_str(), firstScreen, f);
    });
}

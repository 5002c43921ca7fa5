// SPDX-License-Identifier: GPL-3.0-or-later
// The employees list's first screen for one firm among 1,000,000 employees
// of 1,000 firms (each with its ZUS data row), beside a bare
// "select ... limit 100" of the employees on the same engine. The database
// is made by the program's own schema. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "payroll/employees.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEmployees = 1'000'000;
constexpr int kFirms = 1'000;
constexpr int kFirm = 500;
const char* const kDatabase = "qx_bench_pracownicy";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("pracownicy.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    if (engine == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("set synchronous_commit = on"));
    c.begin();
    for (int i = 1; i <= kEmployees; ++i) {
        c.exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1, PESEL) "
                              "values (?, ?, ?, ?, 'Jan', ?)"),
               qx::db::Params(QVariantList{i, 1 + i % kFirms, QString::number(i / kFirms + 1),
                                           QStringLiteral("Nazwisko %1").arg(i), QStringLiteral("%1").arg(85000000000LL + i)}));
        c.exec(QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, ZATRUDNIENIE_DATA, ZWOLNIENIE_DATA) "
                              "values (?, ?, ?)"),
               qx::db::Params(QVariantList{i, QDate(2000 + i % 24, 1 + i % 12, 1),
                                           i % 5 == 0 ? QVariant(QDate(2024, 1 + i % 12, 28)) : QVariant()}));
    }
    c.commit();
    qx::bench::SettleTables(c, {"PRACOWNIK", "RV_DANE_PRACOWNIKA"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select ID_PRACOWNIKA, NR_EWIDENCYJNY, NAZWISKO, IMIE_1, PESEL from PRACOWNIK limit 100")));
}

// What the list window does when it opens: its query for the firm, the
// first page by register number, and every cell of the first screen.
void firstScreen(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        qx::payroll::UstawListePracownikow(ds, kFirm);
        qx::BrowseModel m(ds);
        m.Open();
        qx::bench::ReadFirstScreen(state, m, 100);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/EmployeesListFirstScreen").c_str(), firstScreen, f);
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The tax rate of one employee's payroll line (UstalStawkePodatku: his
// earlier lists of the year, then the scale) in a table of 1,000,000 lines
// (1,000 employees of one office, 1,000 lists) beside the same in a table of
// 1,000 lines; the report's ratio is the large table's time to the small
// one's, which should stay within 2. The databases are made by the
// program's own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST
// names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "payroll/payroll_lines.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEmployee = 500;
constexpr int kEmployees = 1'000;

struct Fixture {
    std::unique_ptr<qx::db::Database> small;
    std::unique_ptr<qx::db::Database> large;
};

// Lists 1..lists, one a day from 2024-01-01, each with a line of every
// employee; the measured employee's lines are the same in both tables.
std::unique_ptr<qx::db::Database> payrollTable(qx::db::Engine engine, QTemporaryDir& folder, const QString& name,
                                               int lists, int employees)
{
    auto db = qx::bench::ProgramDatabase(engine, folder, name + QStringLiteral(".qxdb"), name);
    auto& c = db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    c.exec(QStringLiteral("delete from RV_STAWKA_PD"));
    c.exec(QStringLiteral("insert into RV_STAWKA_PD (ID, ROK, WARTOSC_OD, STAWKA) values (1, 2024, 0, 120000), "
                          "(2, 2024, 1200000000, 320000)"));
    int id = 0;
    for (int l = 1; l <= lists; ++l) {
        c.exec(QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY) values (?, 1, ?, ?)"),
               qx::db::Params(QVariantList{l, QString::number(l), QDate(2024, 1, 1).addDays(l % 366)}));
        for (int e = 1; e <= employees; ++e)
            c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                                  "BRUTTO, SEU, KOSZT_UZYSKANIA) values (?, ?, 1, ?, 50000000, 5000000, 2500000)"),
                   qx::db::Params(QVariantList{++id, l, employees == 1 ? kEmployee : e}));
    }
    c.commit();
    qx::bench::SettleTables(c, {"RV_LISTA_PLAC", "RV_POZYCJA_LISTY_PLAC", "RV_STAWKA_PD"});
    return db;
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->small = payrollTable(engine, folder, QStringLiteral("qx_bench_stawka_mala"), kEmployees, 1);
    f->large = payrollTable(engine, folder, QStringLiteral("qx_bench_stawka_duza"), kEmployees, kEmployees);
    return f;
}

void rate(benchmark::State& state, qx::db::Database* db)
{
    auto& c = db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::payroll::UstalStawkePodatku(c, kEmployee, 0, QDate(2024, 12, 31)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareRateIn1000Lines").c_str(), rate, f->small.get());
        benchmark::RegisterBenchmark((name + "/RateIn1000000Lines").c_str(), rate, f->large.get());
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The firm's ZUS settlement of a month whose payroll lines hold 2,000
// employees (among 20,000 lines of other months and firms), beside a bare
// read of the same sums. The database is made by the program's own schema.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "owners/zus_settlement.h"
#include "payroll/zus_rates.h"
#include "platform/db/connection.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEmployees = 2'000;
constexpr int kMonths = 10;
constexpr int kFirm = 1;
const QDate kMonth(2015, 3, 1);
const char* const kDatabase = "qx_bench_rozliczenie_zus";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("zus.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    int pozycja = 0;
    for (int i = 1; i <= kEmployees; ++i) {
        c.exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1, PESEL) "
                              "values (?, ?, ?, 'Jan', ?)"),
               qx::db::Params(QVariantList{i, kFirm, QStringLiteral("Nazwisko %1").arg(i),
                                           QStringLiteral("%1").arg(85000000000LL + i)}));
        for (int m = 0; m < kMonths; ++m)
            c.exec(QStringLiteral("insert into RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, "
                                  "RACHUNEK_DATA, OEMERYTALNE, PUER, SEP, SEU, SRP, SRU, SCU, SWP) "
                                  "values (?, 0, 2, ?, ?, 1, ?, 3904000, 3904000, 2600000, 600000, 980000, 720000)"),
                   qx::db::Params(QVariantList{++pozycja, i, kMonth.addMonths(m - kMonths / 2).addDays(i % 28),
                                               qlonglong(10000) * (1000 + i)}));
    }
    c.commit();
    qx::bench::SettleTables(c, {"PRACOWNIK", "RV_POZYCJA_LISTY_PLAC"});
    qx::payroll::BiezaceStawkiZUS.Placa_Minimalna = qx::Currency::fromWhole(1750);
    return f;
}

void bareSums(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select p.ID_PRACOWNIKA, SUM(i.PUER), SUM(i.SEP), SUM(i.SEU), SUM(i.SRP), SUM(i.SRU), "
                               "SUM(i.SCU), SUM(i.SWP) from RV_POZYCJA_LISTY_PLAC i join PRACOWNIK p on "
                               "p.ID_PRACOWNIKA = i.ID_PRACOWNIKA where p.ID_FIRMY = 1 and i.TYP_NAGLOWKA = 2 and "
                               "i.RACHUNEK_DATA between '2015-03-01' and '2015-03-31' group by p.ID_PRACOWNIKA")));
}

// The whole firm call: the sums, the elements and the settlement document.
void firmSettlement(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        qx::owners::KwotyRozliczeniaZUS k{};
        k[0] = qx::Currency::fromGrosze(180);
        k[1] = qx::Currency::fromGrosze(245);
        k[2] = qx::Currency::fromGrosze(10);
        benchmark::DoNotOptimize(
            qx::owners::RozliczenieZUS(c, kFirm, true, kMonth, kMonth.addMonths(1).addDays(-1), k, 0));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSums").c_str(), bareSums, f);
        benchmark::RegisterBenchmark((name + "/FirmZusSettlement").c_str(), firmSettlement, f);
    });
}

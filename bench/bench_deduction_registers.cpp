// SPDX-License-Identifier: GPL-3.0-or-later
// The deduction registers window's first screen (one register of the
// owner, by date) over 1,000,000 items beside a bare "select ... where
// ID_UDZIALOWCA = 5 and ID_EWIDENCJI = ... order by DATA limit 100" of the
// table on the same engine. The database is made by the program's own
// schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_book_year.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 1'000'000;
constexpr int kScreen = 100;
constexpr int kRegister = 2013010056;
constexpr int kNoTimeout = 0;
const char* const kDatabase = "qx_bench_ewidencje";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("ewidencje.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    // Half the items in the register shown, the rest in two others and of
    // another owner; a day's items over 2000-2013.
    c.exec(QStringLiteral("insert into RV_POZYCJA_EWIDENCJI (ID, ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, "
                          "OPIS, KWOTA, POZYCJA_W_PITO) ")
               + qx::bench::LiczbyOd(1, kRows)
               + QStringLiteral("select i, case i % 4 when 0 then 2013010052 when 1 then 2013010055 else %1 end, "
                                "case when i % 10 = 3 then 6 else 5 end, %2, %2, 'Pozycja ' || i, "
                                "10000 * (1 + i % 500), i % 3 from n")
                     .arg(kRegister)
                     .arg(qx::bench::DzienRoku(engine, 2000, QStringLiteral("i % 5000"))),
           {}, kNoTimeout);
    c.commit();
    qx::bench::SettleTables(c, {"RV_POZYCJA_EWIDENCJI"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select ID, DATA, DATA_ODLICZENIA, OPIS, KWOTA, POZYCJA_W_PITO from "
                               "RV_POZYCJA_EWIDENCJI where ID_UDZIALOWCA = 5 and ID_EWIDENCJI = %1 order by DATA "
                               "limit 100")
                    .arg(kRegister)));
}

// What the window does when a register is chosen: its statement for the
// owner and register, the first page by date and every cell's text.
void firstScreen(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        ds.SqlSource =
            QStringLiteral("select id, data, data_odliczenia, opis, kwota, POZYCJA_W_PITO from rv_pozycja_ewidencji");
        ds.SqlMainFilter = QStringLiteral("id_udzialowca = :udzialowiecEwidencji and id_ewidencji = :ewidencja");
        ds.Parameters = {{QStringLiteral("udzialowiecEwidencji"), 5}, {QStringLiteral("ewidencja"), kRegister}};
        ds.SqlOrder = QStringLiteral("data");
        ds.SqlMainID = QStringLiteral("id");
        qx::BrowseModel m(ds);
        m.Open();
        qx::bench::ReadFirstScreen(state, m, kScreen);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/DeductionRegistersFirstScreen").c_str(), firstScreen, f);
    });
}

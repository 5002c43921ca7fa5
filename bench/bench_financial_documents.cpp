// SPDX-License-Identifier: GPL-3.0-or-later
// The financial documents list's first screen over 1,000,000 documents of
// one firm (by date, reserved rows left out, the firm's buffer rows
// included) beside a bare "select ... where ID_FIRMY = 3 and UKRYTY = 0
// order by DATA limit 100" of the table on the same engine. The database is made by the program's own schema.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "finance/list_conditions.h"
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
const char* const kDatabase = "qx_bench_dokumenty_finansowe";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("dokumenty.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const bool pg = engine == qx::db::Engine::PostgreSQL;
    c.begin();
    // Ten documents a day from 2000 on; every hundredth reserved, every
    // fiftieth in the firm's buffer; a second firm beside them.
    const QString dzien = pg ? QStringLiteral("date '2000-01-01' + (n.i / 10)")
                             : QStringLiteral("date('2000-01-01', '+' || (n.i / 10) || ' days')");
    c.exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, ID_PLATNIKA, "
                          "TYP_PLATNIKA, DATA, KWOTA, POZOSTALO, POZOSTALOPR, ID_TYPU, NUMER, TYTULEM, NAZWA_PLATNIKA, "
                          "NR_RACHUNKU_PLATNIKA, UKRYTY) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                          "select n.i, case when n.i % 7 = 0 then 4 when n.i % 50 = 0 then -3 else 3 end, 1 + n.i % 500, "
                          "'K', ")
               .arg(kRows)
           + dzien
           + QStringLiteral(", 10000 * (1 + n.i % 1000), 0, 0, case when n.i % 2 = 0 then 1 else 101 end, 'PW/' || n.i, "
                            "'Zapłata za fakturę ' || n.i, 'Kontrahent ' || (1 + n.i % 500), '11112222-' || n.i, "
                            "case when n.i % 100 = 0 then 1 else 0 end from n"));
    c.commit();
    qx::bench::SettleTables(c, {"RV_DOKUMENT_FINANSOWY"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select ID_DOKUMENTU_FINANSOWEGO, DATA, ID_PLATNIKA, TYP_PLATNIKA, KWOTA, ID_RACHUNKU, "
                               "NR_RACHUNKU_PLATNIKA, NAZWA_PLATNIKA, TYTULEM, ADRES_PLATNIKA, ID_TYPU, CIAG_PODATKOWY, "
                               "NUMER, POZOSTALO, POZOSTALOPR, ID_FIRMY from RV_DOKUMENT_FINANSOWY where ID_FIRMY = 3 "
                               "and UKRYTY = 0 order by DATA limit 100")));
}

// What the list window does when it opens: its statement for the firm, the
// first page by date and the display text of every cell of it.
void firstScreen(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        ds.SqlSource = qx::finance::ZrodloListyDokumentow();
        ds.SqlMainFilter = qx::finance::FiltrGlownyListyDokumentow();
        ds.Parameters = {{QStringLiteral("firma"), 3}};
        ds.SqlOrder = QStringLiteral("data");
        ds.SqlMainID = QStringLiteral("id_dokumentu_finansowego");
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
        benchmark::RegisterBenchmark((name + "/FinancialDocumentsFirstScreen").c_str(), firstScreen, f);
    });
}

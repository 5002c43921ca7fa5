// SPDX-License-Identifier: GPL-3.0-or-later
// The operation history list's first screen over 1,000,000 history rows
// (newest first, through the view with the user's name and the object's
// kind) beside a bare "select ... order by DataModyfikacji desc limit 100"
// of the history table on the same engine. The database is made by the
// program's own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST
// names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "book_browse/history/history_list.h"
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
const char* const kDatabase = "qx_bench_historia";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("historia.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const bool pg = engine == qx::db::Engine::PostgreSQL;
    if (pg)
        c.exec(QStringLiteral("set synchronous_commit = on"));
    c.begin();
    for (int u = 1; u <= 20; ++u)
        c.exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA, NAZWISKO, IMIE) values (?, ?, ?, ?)"),
               qx::db::Params(QVariantList{u, QStringLiteral("user%1").arg(u), QStringLiteral("Nazwisko%1").arg(u),
                                           QStringLiteral("Imię")}));
    // One change a minute from 2020 on, as the program writes them (the
    // ISO text on SQLite), over the monitored types and twenty users.
    const QString kiedy = pg ? QStringLiteral("timestamp '2020-01-01' + n.i * interval '1 minute'")
                             : QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S.000', '2020-01-01', '+' || n.i || ' minutes')");
    c.exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, NrDokumentu, IDWlasciciela, "
                          "TypWlasciciela, NazwaWlasciciela, ZapisDoBufora, IDUzytkownika, IDPrivFirmy, DataModyfikacji) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                          "select n.i, case n.i % 4 when 0 then 8 when 1 then 102 when 2 then 3 else 23 end, "
                          "(n.i % 3) - 1, n.i / 3, 'FV/' || n.i, 1 + n.i % 50, 1, 'Firma ' || (1 + n.i % 50), "
                          "case when n.i % 10 = 0 then -1 else 0 end, 1 + n.i % 20, 0, ")
               .arg(kRows)
           + kiedy + QStringLiteral(" from n"));
    c.commit();
    qx::bench::SettleTables(c, {"RV_HISTORIA", "RV_UZYTKOWNIK", "RV_FORMS_BROWS"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select ID, IDOryginalu, IDTypu, TypOperacji, IDUzytkownika, NrDokumentu, "
                               "DataModyfikacji, IDWlasciciela, NazwaWlasciciela, TypWlasciciela, ZapisDoBufora, "
                               "IDPrivFirmy from RV_HISTORIA order by DataModyfikacji desc limit 100")));
}

// The list's own query, read bare: what the view and its order cost apart
// from the list model.
void viewSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    const QString sql = qx::book_browse::ZrodloHistoriiZapisow() + QStringLiteral(" order by ")
                        + qx::book_browse::KolejnoscHistoriiZapisow() + QStringLiteral(", ID desc limit 100");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

// What the list window does when it opens: its query over the view, the
// first page newest first, and the display text of every cell of it.
void firstScreen(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        ds.SqlSource = qx::book_browse::ZrodloHistoriiZapisow();
        ds.SqlMainFilter = QStringLiteral("1=1");
        ds.SqlOrder = qx::book_browse::KolejnoscHistoriiZapisow();
        ds.SqlMainID = QStringLiteral("ID");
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
        benchmark::RegisterBenchmark((name + "/ViewSelectLimit100").c_str(), viewSelect, f);
        benchmark::RegisterBenchmark((name + "/HistoryListFirstScreen").c_str(), firstScreen, f);
    });
}

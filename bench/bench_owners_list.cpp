// SPDX-License-Identifier: GPL-3.0-or-later
// The owners list's first screen over 100,000 owners (co-workers among
// them, filtered out as the list does), beside a bare "select ... limit
// 100" of the list's columns on the same engine. The database is made by the
// program's own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST
// names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "owners/owner_record.h"
#include "owners/owners_list.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kOwners = 100'000;
constexpr int kScreen = 100;
const char* const kDatabase = "qx_bench_udzialowcy";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("udzialowcy.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    if (engine == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("set synchronous_commit = on"));
    c.begin();
    for (int i = 1; i <= kOwners; ++i)
        // One person in ten is a co-worker of the owner before him.
        c.exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, PESEL, NIP, DATA_URODZENIA, ID_SZEFA) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               qx::db::Params(QVariantList{i, QStringLiteral("Nazwisko %1").arg((i * 7919) % kOwners, 6, 10, QLatin1Char('0')),
                                           QStringLiteral("Imię %1").arg(i % 97), QStringLiteral("%1").arg(70000000000LL + i),
                                           QStringLiteral("%1").arg(5260000000LL + i), QDate(1950 + i % 50, 1 + i % 12, 1),
                                           i % 10 == 0 ? QVariant(i - 1) : QVariant()}));
    c.commit();
    qx::bench::SettleTables(c, {"RV_UDZIALOWIEC"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, qx::owners::ZrodloListyUdzialowcow() + QStringLiteral(" limit 100")));
}

// What the list window does when it opens: its query, owners only, the
// first page by surname and the display text of every cell of the screen.
void firstScreen(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        ds.SqlSource = qx::owners::ZrodloListyUdzialowcow();
        ds.SqlMainFilter = QLatin1String(qx::owners::WarunekUdzialowcow);
        ds.SqlOrder = QStringLiteral("NAZWISKO");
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
        benchmark::RegisterBenchmark((name + "/OwnersListFirstScreen").c_str(), firstScreen, f);
    });
}

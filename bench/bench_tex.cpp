// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a million rows (an integer, a text and an amount) through the query
// object and through a bare forward-only QSqlQuery on the same connection.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST (QX_TEST_PG_PORT,
// QX_TEST_PG_USER) names a server.
#include "bench_profile.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "platform/db/database.h"
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// QX_BENCH_ROWS makes the table smaller, for runs under a profiler.
const int kRows = qEnvironmentVariableIsSet("QX_BENCH_ROWS") ? qEnvironmentVariableIntValue("QX_BENCH_ROWS")
                                                             : 1'000'000;
// The readers take values by position, id at 0, name at 1 and amount at 2, so a change to the
// column order has to be made in all three of them.
const QString kSelect = QStringLiteral("select id, name, amount from bench_rows");

// The data module works on the same database that db holds. It is declared second and so is
// destroyed first.
struct Fixture {
    std::shared_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
};

// Row i is (i, "Kontrahent nr i", i * 12345), so row 3 carries 37035. fillPostgres must produce
// the same rows, or the two engines would be reading different data.
void fillSqlite(qx::db::Database& db)
{
    QSqlDatabase& qt = db.connection(qx::db::LogicalConnection::Edit).qt();
    QSqlQuery q(qt);
    q.exec(QStringLiteral("create table bench_rows (id integer primary key, name text, amount bigint)"));
    // One transaction spans the whole fill. Without it SQLite would commit every insert
    // separately, which is far slower for a million rows.
    qt.transaction();
    // Prepared once; each pass only replaces the three bound values and executes again.
    q.prepare(QStringLiteral("insert into bench_rows values (?, ?, ?)"));
    for (int i = 1; i <= kRows; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, QStringLiteral("Kontrahent nr %1").arg(i));
        // Widened before multiplying: a 32-bit product would overflow from i = 173,956, and the
        // last of a million rows needs 12,345,000,000.
        q.bindValue(2, qint64(i) * 12345);
        if (!q.exec()) {
            std::fprintf(stderr, "insert: %s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
    }
    qt.commit();
}

// The table lives on a server and can survive an interrupted run, hence the drop first. The rows
// are generated by the server in one statement. No transaction is opened here, because PostgreSQL
// refuses vacuum inside a transaction block.
void fillPostgres(qx::db::Database& db)
{
    auto& c = db.connection(qx::db::LogicalConnection::Edit);
    c.exec(QStringLiteral("drop table if exists bench_rows"));
    c.exec(QStringLiteral("create table bench_rows (id integer primary key, name text, amount bigint)"));
    c.exec(QStringLiteral("insert into bench_rows select g, 'Kontrahent nr ' || g, g::bigint * 12345 "
                          "from generate_series(1, %1) g").arg(kRows));
    // Settle the fresh rows now, so autovacuum does not run in the middle of a measurement.
    c.exec(QStringLiteral("vacuum analyze bench_rows"));
}

// The fixture is returned by pointer, so its address stays the same when main's vector grows, and
// the benchmarks can keep a raw pointer to it.
std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    qx::db::OpenOptions options;
    const qx::db::ConnectionProfile profile =
        qx::bench::benchProfile(engine, folder, QStringLiteral("bench.qxdb"), options);
    f->db = qx::db::Database::open(profile, options);
    if (engine == qx::db::Engine::SQLite)
        fillSqlite(*f->db);
    else
        fillPostgres(*f->db);
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(f->db);
    return f;
}

void readThroughTex(benchmark::State& state, Fixture* f)
{
    // The query object below is given only the SQL, not a connection, so the global data module
    // has to be this fixture's before the first query is made.
    qx::DataM = f->dm.get();
    for (auto _ : state) {
        qint64 sum = 0, length = 0, rows = 0;
        qx::Tex q(kSelect, -1);
        // The query stands on its first row as soon as it is made, so the end is tested before
        // reading and Next() comes last in the body. An empty result skips the loop.
        while (!q.Eof()) {
            sum += q.Field(0).AsLargeInt() + q.Field(2).AsLargeInt();
            length += q.Field(1).AsString().size();
            ++rows;
            q.Next();
        }
        // A read that stops early would look fast, so a wrong count marks the run as an error.
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        // The sums are otherwise unused. This keeps the compiler from dropping the work that
        // produces them.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The layer's own result, without the query object: tells the layer's share
// of the difference from the query object's.
void readThroughResult(benchmark::State& state, Fixture* f)
{
    auto& connection = f->db->route(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        qint64 sum = 0, length = 0, rows = 0;
        qx::db::Result r = connection.exec(kSelect, {}, 30);
        // The same loop shape and the same conversions to integer and text as in readThroughTex,
        // so that the two times differ by the wrapper and not by the work done on each row.
        while (!r.eof()) {
            sum += r.value(0).toLongLong() + r.value(2).toLongLong();
            length += r.value(1).toString().size();
            ++rows;
            r.next();
        }
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void readThroughQSqlQuery(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    for (auto _ : state) {
        qint64 sum = 0, length = 0, rows = 0;
        QSqlQuery q(qt);
        // Has to be set before exec. Qt then need not keep rows already passed for moving
        // backwards.
        q.setForwardOnly(true);
        // A failed statement leaves next() returning false at once, so it surfaces as zero rows in
        // the count check below.
        q.exec(kSelect);
        // Unlike the other two readers, QSqlQuery starts before the first row: next() both moves
        // and tests, so nothing advances at the end of the body.
        while (q.next()) {
            sum += q.value(0).toLongLong() + q.value(2).toLongLong();
            length += q.value(1).toString().size();
            ++rows;
        }
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

// Filling happens before any benchmark runs and stays out of the times. The folder is declared
// before the fixtures and so is removed after them, when the databases in use have been let go.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Takes the library's own flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;

    std::vector<std::pair<const char*, std::unique_ptr<Fixture>>> fixtures;
    fixtures.emplace_back("SQLite", makeFixture(qx::db::Engine::SQLite, folder));
    if (!qEnvironmentVariableIsEmpty("QX_TEST_PG_HOST"))
        fixtures.emplace_back("PostgreSQL", makeFixture(qx::db::Engine::PostgreSQL, folder));

    // Each engine gets three benchmarks, named like "SQLite/Tex", from the barest reader to the
    // fullest, so neighbouring results show what each layer adds.
    for (auto& [name, fixture] : fixtures) {
        Fixture* f = fixture.get();
        benchmark::RegisterBenchmark((std::string(name) + "/QSqlQuery").c_str(), readThroughQSqlQuery, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(name) + "/Result").c_str(), readThroughResult, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(name) + "/Tex").c_str(), readThroughTex, f)
            ->Unit(benchmark::kMillisecond);
    }
    // The registered functions run only here, so the fixtures must still be alive at this point.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The server's table would outlast the program, so it is dropped by hand. The name is a plain
    // character pointer; wrapping one side in std::string compares the text and not the addresses.
    for (auto& [name, fixture] : fixtures)
        if (name == std::string("PostgreSQL"))
            fixture->db->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("drop table bench_rows"));
    return 0;
}

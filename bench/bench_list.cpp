// SPDX-License-Identifier: GPL-3.0-or-later
// The list model on a million rows: the first screen beside a bare
// "select ... limit 100", locating an identifier near the end, refreshing on
// an identifier and keeping the row (as the window does them, and with the
// numbers settled), sorting by another column and the intuitive search, each
// reported as a multiple of the bare select too; a shown grid's header click
// and locator on the column without an index, with the longest return to its
// event loop; and the
// process memory with the million-row list open beside a 1,000-row list.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST (QX_TEST_PG_PORT,
// QX_TEST_PG_USER) names a server.
#include "bench_profile.h"
#include "bench_event_loop.h"
#include "bench_screen.h"
#include "core/data/data_module.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "platform/db/database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <unistd.h>

namespace {

const int kRows = qEnvironmentVariableIsSet("QX_BENCH_ROWS") ? qEnvironmentVariableIntValue("QX_BENCH_ROWS")
                                                             : 1'000'000;
const int kSmallRows = 1000;
const int kScreen = 100;

struct Fixture {
    std::shared_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
};

void fillSqlite(qx::db::Database& db, const QString& table, int rows)
{
    QSqlDatabase& qt = db.connection(qx::db::LogicalConnection::Edit).qt();
    QSqlQuery q(qt);
    q.exec(QStringLiteral("create table %1 (id integer primary key, name text, amount bigint)").arg(table));
    qt.transaction();
    q.prepare(QStringLiteral("insert into %1 values (?, ?, ?)").arg(table));
    for (int i = 1; i <= rows; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, QStringLiteral("Kontrahent nr %1").arg(i));
        q.bindValue(2, qint64(i % 9973) * 12345);
        if (!q.exec()) {
            std::fprintf(stderr, "insert: %s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
    }
    qt.commit();
    q.exec(QStringLiteral("create index %1_name on %1 (name)").arg(table));
    // The locator's and the intuitive search's own index: case aside.
    q.exec(QStringLiteral("create index %1_name_ci on %1 (name collate nocase)").arg(table));
    q.exec(QStringLiteral("analyze"));
}

void fillPostgres(qx::db::Database& db, const QString& table, int rows)
{
    auto& c = db.connection(qx::db::LogicalConnection::Edit);
    c.exec(QStringLiteral("drop table if exists %1").arg(table));
    c.exec(QStringLiteral("create table %1 (id integer primary key, name text, amount bigint)").arg(table));
    c.exec(QStringLiteral("insert into %1 select g, 'Kontrahent nr ' || g, (g % 9973)::bigint * 12345 "
                          "from generate_series(1, %2) g").arg(table).arg(rows));
    c.exec(QStringLiteral("create index %1_name on %1 (name)").arg(table));
    c.exec(QStringLiteral("create index %1_name_ci on %1 (lower(name) text_pattern_ops)").arg(table));
    c.exec(QStringLiteral("vacuum analyze %1").arg(table));
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    qx::db::OpenOptions options;
    const qx::db::ConnectionProfile profile =
        qx::bench::benchProfile(engine, folder, QStringLiteral("bench_list.qxdb"), options);
    f->db = qx::db::Database::open(profile, options);
    for (auto [table, rows] : {std::pair{QStringLiteral("bench_list"), kRows},
                               std::pair{QStringLiteral("bench_list_small"), kSmallRows}}) {
        if (engine == qx::db::Engine::SQLite)
            fillSqlite(*f->db, table, rows);
        else
            fillPostgres(*f->db, table, rows);
    }
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(f->db);
    return f;
}

void listOf(qx::TQXADODataSet& ds, const QString& table)
{
    ds.SqlSource = QStringLiteral("select b.id, b.name, b.amount from %1 b").arg(table);
    ds.SqlMainID = QStringLiteral("b.id");
    ds.SqlOrder = QStringLiteral("b.id");
}

qint64 readScreen(qx::BrowseModel& m, int firstRow = 0)
{
    return qx::bench::ReadScreen(m, kScreen, firstRow);
}

long rssKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            qx::bench::bareRead(qt, QStringLiteral("select id, name, amount from bench_list order by id limit 100")));
}

void firstScreen(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        listOf(ds, QStringLiteral("bench_list"));
        qx::BrowseModel m(ds);
        m.Open();
        benchmark::DoNotOptimize(readScreen(m));
    }
}

// What the list window does: the list stands on the row at once (keyset
// pages around it, no count); the numbers are settled later through the
// event loop, measured apart as *Settled.
void locateNearEnd(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    for (auto _ : state) {
        state.PauseTiming();   // an open list holding its first page, as the window has it
        m.Open();
        state.ResumeTiming();
        const int row = m.MoveToId(kRows - 100);
        if (m.IdAt(row) != kRows - 100)
            state.SkipWithError("wrong row");
        benchmark::DoNotOptimize(readScreen(m, row));
    }
}

void refreshOnId(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    for (auto _ : state) {
        const int row = m.RefreshAtId(kRows / 2);
        if (m.IdAt(row) != kRows / 2)
            state.SkipWithError("wrong row");
        benchmark::DoNotOptimize(readScreen(m, row));
    }
}

void refreshKeepingRow(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    int row = m.LocateId(kRows / 2);   // counted once: the window had its numbers
    for (auto _ : state) {
        row = m.RefreshAt(row);
        if (m.IdAt(row) != kRows / 2)
            state.SkipWithError("wrong row");
        benchmark::DoNotOptimize(readScreen(m, row));
    }
}

// The same with the numbers settled at once (LocateId, RefreshOnId,
// Refresh): what the event loop does after the first screen.
void locateNearEndSettled(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    for (auto _ : state) {
        state.PauseTiming();
        m.Open();
        state.ResumeTiming();
        const int row = m.LocateId(kRows - 100);
        if (row != kRows - 101)
            state.SkipWithError("wrong row");
        benchmark::DoNotOptimize(readScreen(m, row));
    }
}

void refreshOnIdSettled(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    for (auto _ : state) {
        const int row = m.RefreshOnId(kRows / 2);
        if (row != kRows / 2 - 1)
            state.SkipWithError("wrong row");
        benchmark::DoNotOptimize(readScreen(m, row));
    }
}

void sortByName(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    bool descending = false;
    for (auto _ : state) {
        m.sort(1, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        descending = !descending;
        benchmark::DoNotOptimize(readScreen(m));
    }
}

// The window's locator on the list sorted by the indexed name: a whole
// name, a keystroke of mixed case, and the first letter alone (nearly every
// row starts with it: the list's order is walked instead).
void locateBy(benchmark::State& state, Fixture* f, const QString& text)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    ds.SqlOrder = QStringLiteral("b.name");
    qx::BrowseModel m(ds);
    m.Open();
    for (auto _ : state) {
        const int row = m.MoveToText(text);
        benchmark::DoNotOptimize(readScreen(m, row));
    }
}

void locateText(benchmark::State& state, Fixture* f)
{
    locateBy(state, f, QStringLiteral("Kontrahent nr 77777"));
}

void locateTextMixedCase(benchmark::State& state, Fixture* f)
{
    locateBy(state, f, QStringLiteral("kONTRAHENT NR 4242"));
}

void locateFirstLetter(benchmark::State& state, Fixture* f)
{
    locateBy(state, f, QStringLiteral("k"));
}

void intuitiveFilter(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    ds.SqlOrder = QStringLiteral("b.name");
    qx::BrowseModel m(ds);
    m.SetSearch(true, QStringLiteral("Kontrahent nr 77777"));
    for (auto _ : state) {
        m.Open();
        benchmark::DoNotOptimize(readScreen(m));
    }
}

// What the list window's thread does now; the count runs on the background
// reader meanwhile (CountRowsLater only posts it). BareCount is the count
// these calls used to make on the window's thread.
void bareCount(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state) {
        QSqlQuery q(qt);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select count(*) from bench_list"));
        q.next();
        benchmark::DoNotOptimize(q.value(0).toLongLong());
    }
}

// Lets the background count (and the key sampling after it) land.
void settleInBackground(qx::BrowseModel& m)
{
    m.CountRowsLater();
    for (int i = 0; i < 60000 && !(m.RowsCounted() && m.JumpKeysReady()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!(m.RowsCounted() && m.JumpKeysReady()))
            usleep(1000);
    }
}

void windowOpen(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        listOf(ds, QStringLiteral("bench_list"));
        qx::BrowseModel m(ds);
        m.Open();
        benchmark::DoNotOptimize(readScreen(m));
        m.CountRowsLater();
    }
}

void windowRefresh(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    int row = m.MoveToId(kRows / 2);
    for (auto _ : state) {
        row = m.RefreshAt(row);
        benchmark::DoNotOptimize(readScreen(m, row));
        m.CountRowsLater();
    }
}

void windowLocate(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    int target = 0;
    for (auto _ : state) {
        target = (target + 100'003) % (kRows - 200) + 100;
        const int row = m.MoveToId(target);
        benchmark::DoNotOptimize(readScreen(m, row));
        m.CountRowsLater();
    }
}

void windowHeaderClick(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    int row = m.MoveToId(kRows / 3);
    bool byName = true;
    for (auto _ : state) {
        const auto id = m.IdAt(row);
        m.sort(byName ? 1 : 0);   // the indexed text column, then the key again
        byName = !byName;
        row = id ? m.MoveToId(*id) : 0;
        benchmark::DoNotOptimize(readScreen(m, std::max(0, row)));
        m.CountRowsLater();
    }
}

// Turns the event loop until the grid's work has landed: nothing on its way,
// the rows counted.
void untilLanded(const qx::TQXDBGrid& grid)
{
    for (int i = 0; i < 600000 && (grid.Busy() || !grid.Model()->RowsCounted()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The window as the user has it: a grid shown over the list with its event
// loop turning. A header click on the column without an index (amount), then
// back on the name's, each timed until its order has landed and the screen
// is painted; the longest return to the event loop is the counter.
// A grid shown over the million-row list, opened and counted.
struct ShownGrid {
    explicit ShownGrid(Fixture* f)
    {
        qx::DataM = f->dm.get();
        listOf(ds, QStringLiteral("bench_list"));
        grid.SetDataSet(&ds);
        grid.resize(800, 600);
        grid.show();
        grid.Init();
        untilLanded(grid);
    }
    qx::TQXADODataSet ds;
    qx::TQXDBGrid grid;
};

void windowGridHeaderClick(benchmark::State& state, Fixture* f)
{
    ShownGrid shown(f);
    qx::TQXDBGrid& grid = shown.grid;
    qx::bench::LongestReturn watch;
    bool byAmount = true;
    for (auto _ : state) {
        grid.horizontalHeader()->setSortIndicator(byAmount ? 2 : 1, Qt::AscendingOrder);
        byAmount = !byAmount;
        untilLanded(grid);
        grid.repaint();
    }
    state.counters["longest_return_ms"] = watch.milliseconds();
}

// A header click on the column without an index alone, ascending and
// descending in turn, timed until its keys have landed; the counters: the
// first screen (the list shown in the new order and painted, its rows read
// only from the top of that order) and the longest return to the loop.
void windowGridUnindexedClick(benchmark::State& state, Fixture* f)
{
    ShownGrid shown(f);
    qx::TQXDBGrid& grid = shown.grid;
    qx::bench::LongestReturn watch;
    double first = 0;
    int n = 0;
    bool descending = false;
    for (auto _ : state) {
        const Qt::SortOrder order = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
        descending = !descending;
        QElapsedTimer since;
        since.start();
        grid.horizontalHeader()->setSortIndicator(2, order);
        const qx::BrowseModel& m = *grid.Model();
        for (int i = 0; i < 600000 && !(m.SortColumn() == 2 && m.SortOrder() == order); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        grid.repaint();
        first += double(since.nsecsElapsed()) / 1e6;
        ++n;
        untilLanded(grid);
        grid.repaint();
    }
    state.counters["first_screen_ms"] = first / double(std::max(1, n));
    state.counters["longest_return_ms"] = watch.milliseconds();
}

// The locator in the order of the column without an index: a typed amount
// located, timed until the grid stands on it.
void windowGridLocateUnindexed(benchmark::State& state, Fixture* f)
{
    ShownGrid shown(f);
    qx::TQXDBGrid& grid = shown.grid;
    grid.horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    untilLanded(grid);
    qx::bench::LongestReturn watch;
    int n = 0;
    for (auto _ : state) {
        grid.LocateLater(QString::number(qint64((n++ * 7919) % 9973) * 12345));
        untilLanded(grid);
        grid.repaint();
    }
    state.counters["longest_return_ms"] = watch.milliseconds();
}

// Ctrl+End right after the open (the count not in yet): the last page read
// in reverse order.
void ctrlEnd(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    for (auto _ : state) {
        state.PauseTiming();
        m.Open();
        state.ResumeTiming();
        const int row = m.MoveToLast();
        if (m.IdAt(row) != kRows)
            state.SkipWithError("wrong row");
        benchmark::DoNotOptimize(readScreen(m, std::max(0, row - kScreen + 1)));
    }
}

// Counted lists: Ctrl+End and a scroll-bar jump land on pages read from
// the end or from a sampled key. Other pages are read between the
// iterations, so the page jumped to is never held.
void ctrlEndCounted(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    settleInBackground(m);
    if (!m.RowsCounted() || !m.JumpKeysReady())
        state.SkipWithError("not settled");
    for (auto _ : state) {
        state.PauseTiming();
        for (int p = 0; p < 10; ++p)
            readScreen(m, p * kScreen * 3);
        state.ResumeTiming();
        const int row = m.MoveToLast();
        if (m.IdAt(row) != kRows)
            state.SkipWithError("wrong row");
        benchmark::DoNotOptimize(readScreen(m, row - kScreen + 1));
    }
}

void jumpToMiddle(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    settleInBackground(m);
    if (!m.RowsCounted() || !m.JumpKeysReady())
        state.SkipWithError("not settled");
    int k = 0;
    for (auto _ : state) {
        // Around the middle, never the same page twice in a row.
        const int row = kRows / 2 + (k++ % 40 - 20) * 1013;
        if (m.IdAt(row) != row + 1)
            state.SkipWithError("wrong row");
        benchmark::DoNotOptimize(readScreen(m, row));
    }
}

// Page down through a list sorted by the id and one sorted by the amount,
// which has no index (after the one scan that keeps its keys).
void pageDown(benchmark::State& state, Fixture* f, int column)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, QStringLiteral("bench_list"));
    qx::BrowseModel m(ds);
    m.Open();
    if (column > 0)
        m.sort(column);
    settleInBackground(m);
    if (!m.RowsCounted() || (column > 0 && !m.OrderKeysHeld()))
        state.SkipWithError("not settled");
    int row = 0;
    for (auto _ : state) {
        row += kScreen;
        if (row + kScreen > m.rowCount())
            row = 0;
        benchmark::DoNotOptimize(readScreen(m, row));
    }
}

void pageDownById(benchmark::State& state, Fixture* f) { pageDown(state, f, 0); }
void pageDownByAmount(benchmark::State& state, Fixture* f) { pageDown(state, f, 2); }

// The page down by the amount as the list read it before: the rows after
// the last row of the page above in the order of a column without an index.
void barePageDownByAmount(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    qint64 amount = 0, id = 0;
    for (auto _ : state) {
        qint64 length = 0;
        QSqlQuery q(qt);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select id, name, amount from bench_list where amount > ? or (amount = ? and id > ?) "
                                 "order by amount, id limit 100"));
        q.addBindValue(amount);
        q.addBindValue(amount);
        q.addBindValue(id);
        q.exec();
        while (q.next()) {
            id = q.value(0).toLongLong();
            amount = q.value(2).toLongLong();
            length += q.value(1).toString().size();
        }
        benchmark::DoNotOptimize(length);
    }
}

void bareOffsetMiddle(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    const QString sql =
        QStringLiteral("select id, name, amount from bench_list order by id limit 100 offset %1").arg(kRows / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

// A header click on the column without an index as the grid makes it: on
// the background reader where the list is long, the memory read once the
// keys of the new order have landed.
void clickAmount(qx::BrowseModel& m)
{
    if (!m.SortLater(2, Qt::AscendingOrder)) {
        m.sort(2);
        return;
    }
    for (int i = 0; i < 600000 && m.Busy(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m.TakeArrivedSort();
    }
}

// RSS with the 1,000-row list open, then with the million-row list open (the
// first screen read, rows counted, a refresh on an identifier, a stretch of
// scrolling, a header click whose keys have landed), printed before the
// timings.
void reportMemory(const char* engine, Fixture* f)
{
    qx::DataM = f->dm.get();
    const long start = rssKb();
    long small = 0, million = 0, millionRefreshed = 0, smallRefreshed = 0, smallSorted = 0, millionSorted = 0;
    {
        qx::TQXADODataSet ds;
        listOf(ds, QStringLiteral("bench_list_small"));
        qx::BrowseModel m(ds);
        m.Open();
        readScreen(m);
        m.CountRows();
        for (int r = 0; r < m.rowCount(); r += kScreen)
            readScreen(m, r);
        small = rssKb();
        m.RefreshAtId(kSmallRows / 2);
        smallRefreshed = rssKb();
        clickAmount(m);
        readScreen(m);
        smallSorted = rssKb();
    }
    {
        qx::TQXADODataSet ds;
        listOf(ds, QStringLiteral("bench_list"));
        qx::BrowseModel m(ds);
        m.Open();
        readScreen(m);
        m.CountRows();
        for (int r = 0; r < 20'000; r += kScreen)
            readScreen(m, r);
        million = rssKb();
        const int row = m.RefreshAtId(kRows / 2);
        readScreen(m, row);
        millionRefreshed = rssKb();
        clickAmount(m);
        readScreen(m);
        millionSorted = rssKb();
        std::printf("%s memory: start %ld kB; 1,000-row list %ld kB, after refresh on id %ld kB, after a header "
                    "click %ld kB; %d-row list %ld kB (%.2f x), after refresh on id %ld kB (%.2f x), after a header "
                    "click %ld kB (%.2f x); rows held %d of bound %d\n",
                    engine, start, small, smallRefreshed, smallSorted, kRows, million, double(million) / double(small),
                    millionRefreshed, double(millionRefreshed) / double(smallRefreshed), millionSorted,
                    double(millionSorted) / double(smallSorted), m.CachedRowCount(), m.CacheBound());
    }
}

// The console report, and after it each case as a multiple of the bare
// select on its engine (medians when repetitions are asked for).
class BarReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                const std::string name = run.run_name.function_name;
                if (std::find(order_.begin(), order_.end(), name) == order_.end())
                    order_.push_back(name);
                times_[name] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nAgainst the bare select of 100 rows (bar: 3 x):\n");
        for (const std::string& name : order_) {
            const std::string engine = name.substr(0, name.find('/'));
            const auto bare = times_.find(engine + "/BareSelect100");
            if (bare == times_.end() || bare->second <= 0)
                continue;
            std::printf("  %-32s %10.3f ms  %8.2f x\n", name.c_str(), times_[name], times_[name] / bare->second);
        }
        std::fflush(stdout);
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);   // the window cases show a grid
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;

    std::vector<std::pair<const char*, std::unique_ptr<Fixture>>> fixtures;
    fixtures.emplace_back("SQLite", makeFixture(qx::db::Engine::SQLite, folder));
    if (!qEnvironmentVariableIsEmpty("QX_TEST_PG_HOST"))
        fixtures.emplace_back("PostgreSQL", makeFixture(qx::db::Engine::PostgreSQL, folder));

    for (auto& [name, fixture] : fixtures)
        reportMemory(name, fixture.get());
    std::fflush(stdout);

    using Fn = void (*)(benchmark::State&, Fixture*);
    const std::pair<const char*, Fn> cases[] = {
        {"BareSelect100", bareSelect},         {"FirstScreen", firstScreen},
        {"LocateIdNearEnd", locateNearEnd},    {"RefreshOnId", refreshOnId},
        {"RefreshKeepingRow", refreshKeepingRow}, {"LocateIdNearEndSettled", locateNearEndSettled},
        {"RefreshOnIdSettled", refreshOnIdSettled}, {"SortByName", sortByName},
        {"LocateText", locateText},            {"LocateTextMixedCase", locateTextMixedCase},
        {"LocateFirstLetter", locateFirstLetter}, {"IntuitiveFilter", intuitiveFilter},
        {"BareCount", bareCount},              {"WindowOpen", windowOpen},
        {"WindowRefresh", windowRefresh},      {"WindowLocate", windowLocate},
        {"WindowHeaderClick", windowHeaderClick}, {"CtrlEnd", ctrlEnd},
        {"CtrlEndCounted", ctrlEndCounted},    {"JumpToMiddle", jumpToMiddle},
        {"BareOffsetMiddle", bareOffsetMiddle}, {"PageDownById", pageDownById},
        {"PageDownByAmount", pageDownByAmount}, {"BarePageDownByAmount", barePageDownByAmount},
        {"WindowGridHeaderClick", windowGridHeaderClick}, {"WindowGridLocateUnindexed", windowGridLocateUnindexed},
        {"WindowGridUnindexedClick", windowGridUnindexedClick},
    };
    for (auto& [name, fixture] : fixtures) {
        for (const auto& [caseName, fn] : cases)
            benchmark::RegisterBenchmark((std::string(name) + "/" + caseName).c_str(), fn, fixture.get())
                ->Unit(benchmark::kMillisecond);
    }
    BarReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (auto& [name, fixture] : fixtures) {
        qx::DataM = nullptr;
        if (name == std::string("PostgreSQL")) {
            auto& c = fixture->db->connection(qx::db::LogicalConnection::Edit);
            c.exec(QStringLiteral("drop table bench_list"));
            c.exec(QStringLiteral("drop table bench_list_small"));
        }
    }
    return 0;
}

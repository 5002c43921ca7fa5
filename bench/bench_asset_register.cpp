// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-asset register (type 31) over one firm's 100,000 assets with 60
// operations each (an acceptance and 59 monthly write-offs): its first
// screen as the window opens it (the register's own statement with the
// values at the working month's end, the firm's filter, the name order, the
// display text of 100 rows in the window's shown columns, and in all of
// them as before) beside a bare "select ... limit 100" of
// RV_SRODEK_TRWALY in the same order; and RV_STSumaUmorzenFirmy over the
// firm's whole range, run as "exec RV_STSumaUmorzenFirmy ?, ?, ?", beside
// the raw sum of the write-offs grouped by month (its ratio is the two
// figures' quotient: the ratios printed are to the select). The database
// is made by the program's own schema (its triggers keep the write-offs'
// running totals as the rows go in). SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "assets/asset_register.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/data_module.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int kAssets = 100'000;
// Operations per asset: 60, or QX_BENCH_OPERATIONS.
const int kOperations = qEnvironmentVariableIntValue("QX_BENCH_OPERATIONS") > 0
                            ? qEnvironmentVariableIntValue("QX_BENCH_OPERATIONS")
                            : 60;
constexpr int kScreen = 100;
constexpr int kFirm = 1;
constexpr int kNoTimeout = 0;
const QDate kWorkingMonth(2024, 3, 1);
// The firm's write-offs run from the first operation's month on.
const QDate kFirst(2019, 1, 1);

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
    QDate last;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("srodki.qxdb"),
                                       QStringLiteral("qx_bench_srodki"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const bool sqlite = engine == qx::db::Engine::SQLite;
    if (!sqlite)
        c.exec(QStringLiteral("set synchronous_commit = on"));
    // Counters from 0; on PostgreSQL generate_series, a recursive CTE there
    // keeps its whole work table.
    const auto numbers = [sqlite](qint64 n) {
        return sqlite ? QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i < %1) "
                                       "select i from n")
                            .arg(n - 1)
                      : QStringLiteral("select i from generate_series(0, %1) as g(i)").arg(n - 1);
    };
    // The k-th operation of an asset on the 28th of the k-th month from 2019-01.
    const QString day = sqlite ? QStringLiteral("date('2019-01-28', '+' || (i % %1) || ' months')").arg(kOperations)
                               : QStringLiteral("CAST(DATE '2019-01-28' + (i % %1) * INTERVAL '1 month' AS DATE)")
                                     .arg(kOperations);
    QElapsedTimer timer;
    timer.start();
    c.begin();
    // Names in an order of their own, not the identifiers'.
    c.exec(QStringLiteral("insert into RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, NR_INWENTARZOWY, DATA_ZAKUPU, "
                          "DATA_WPROWADZENIA, STATUS, RODZAJ, KOD_KST, NR_FAKTURY_ZAKUPU, WARTOSC_PRZYJECIA, "
                          "LICZBA_PORZADKOWA) select i + 1, %1, 'Środek ' || ((i * 7919) % %2 + 100000), "
                          "'INW/' || (i + 1), %4'2019-01-10', %4'2019-01-28', 1, 1, '491', 'FV/' || (i + 1), "
                          "120000000, i + 1 from (%3) n")
               .arg(kFirm)
               .arg(kAssets)
               .arg(numbers(kAssets))
               .arg(sqlite ? QString() : QStringLiteral("DATE ")),
           {}, kNoTimeout);
    // Kind 1 (acceptance) first, then kind 3 (a write-off of 100,00).
    c.exec(QStringLiteral("insert into RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, DATA_OPERACJI, WARTOSC_OPERACJI, "
                          "WARTOSC_POCZATKOWA, OPIS) select i + 1, i / %1 + 1, "
                          "case when i % %1 = 0 then 1 else 3 end, %2, "
                          "case when i % %1 = 0 then 120000000 else -1000000 end, 120000000, 'Operacja' from (%3) n")
               .arg(kOperations)
               .arg(day)
               .arg(numbers(qint64(kAssets) * kOperations)),
           {}, kNoTimeout);
    c.commit();
    qx::bench::SettleTables(c, {"RV_SRODEK_TRWALY", "RV_ST_OPERACJA"});
    std::fprintf(stderr, "%s: %d assets, %lld operations made in %.1f s\n", sqlite ? "SQLite" : "PostgreSQL",
                 kAssets, qint64(kAssets) * kOperations, timer.elapsed() / 1000.0);
    f->last = QDate(2019, 1, 28).addMonths(kOperations - 1);
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// The register as its window opens it on the working month.
void registerList(qx::TQXADODataSet& ds)
{
    const qx::assets::ZapytanieRejestru z = qx::assets::ZapytanieRejestruST(kFirm, kWorkingMonth);
    ds.SqlSource = z.Zrodlo;
    ds.SqlMainID = qx::assets::KluczRejestruST;
    ds.SqlMainFilter = qx::assets::FiltrRejestruST;
    ds.SqlOrder = qx::assets::PorzadekRejestruST;
    ds.Parameters = z.Parametry;
    ds.PageColumns = qx::assets::KolumnyStronyRejestruST(z, kWorkingMonth);
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    qx::db::Connection& c = f->db->connection(qx::db::LogicalConnection::Browse);
    const QString sql = QStringLiteral("select ID, NAZWA, NR_INWENTARZOWY, WARTOSC_PRZYJECIA, RODZAJ, KOD_KST, STATUS, "
                                       "NR_FAKTURY_ZAKUPU, DATA_ZAKUPU, DATA_WPROWADZENIA, LICZBA_PORZADKOWA "
                                       "from RV_SRODEK_TRWALY where ID_FIRMY = ? order by NAZWA limit 100");
    const qx::db::Params params(QVariantList{kFirm});
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(c, sql, params, kScreen));
}

// The window's first screen: its columns described and read as it shows
// them (14 of the 18, the values as money, the dates as dates).
void firstScreen(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::bench::OpenFirstScreen(state, registerList, kScreen, qx::assets::KolumnyOknaRejestruST());
}

// Every column read, none described: the figure before the screen read
// what the window shows.
void firstScreenAllColumns(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::bench::OpenFirstScreen(state, registerList, kScreen);
}

// The window's first screen with the values left at their placeholders:
// what of the screen is the model's own.
void firstScreenWithoutValues(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::bench::OpenFirstScreen(
        state,
        [](qx::TQXADODataSet& ds) {
            registerList(ds);
            ds.PageColumns.Fill = nullptr;
        },
        kScreen, qx::assets::KolumnyOknaRejestruST());
}

// The window's first screen read again from the open list (a repaint).
void heldScreen(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::bench::ReadHeldScreen(state, registerList, kScreen, qx::assets::KolumnyOknaRejestruST());
}

// The model's own first-page statement run bare: what of the first screen
// is the statement's.
void pageStatement(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    registerList(ds);
    qx::bench::RunFirstPageStatement(state, ds, f->db->connection(qx::db::LogicalConnection::Browse), kScreen);
}

// The values of the first screen's 100 assets alone, as the model fills
// them: what of the screen is the fill's.
void pageValues(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    registerList(ds);
    qx::BrowseModel m(ds);
    m.Open();
    const QStringList columns =
        QStringList{QStringLiteral("id"), QStringLiteral("NIE_PODLEGA_AMORT")} + qx::assets::KolumnyWartosciST;
    const int kept = m.ColumnIndex(QStringLiteral("NIE_PODLEGA_AMORT"));
    std::vector<QVariantList> rows;
    for (int i = 0; i < kScreen; ++i)
        rows.push_back({m.data(m.index(i, 0), Qt::DisplayRole).toLongLong(),
                        m.data(m.index(i, kept), qx::BrowseModel::ValueRole), 0, 0, 0});
    qx::db::Connection& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state) {
        qx::assets::UzupelnijWartosciST(c, kWorkingMonth, columns, rows);
        benchmark::DoNotOptimize(rows);
    }
}

// The months' sums straight from the operations, one row per month.
void bareGroupedSum(benchmark::State& state, Fixture* f)
{
    qx::db::Connection& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const QString month = c.engine() == qx::db::Engine::SQLite ? QStringLiteral("strftime('%Y-%m', o.DATA_OPERACJI)")
                                                               : QStringLiteral("date_trunc('month', o.DATA_OPERACJI)");
    const QString sql = QStringLiteral("select %1, sum(o.WARTOSC_OPERACJI) from RV_ST_OPERACJA o join RV_SRODEK_TRWALY s "
                                       "on s.ID = o.ID_SRODKA where s.ID_FIRMY = ? and o.RODZAJ in (3, 12, 13) "
                                       "and o.DATA_OPERACJI >= ? and o.DATA_OPERACJI <= ? group by 1 order by 1")
                            .arg(month);
    const qx::db::Params params(QVariantList{kFirm, kFirst, f->last});
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(c, sql, params, kOperations));
}

void procedureRun(benchmark::State& state, Fixture* f)
{
    qx::db::Connection& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const qx::db::Params params(QVariantList{kFirst, f->last, kFirm});
    for (auto _ : state) {
        const qint64 length =
            qx::bench::BareFirstScreen(c, QStringLiteral("exec RV_STSumaUmorzenFirmy ?, ?, ?"), params, kOperations);
        if (length == 0)
            state.SkipWithError("no months");
        benchmark::DoNotOptimize(length);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    using Run = void (*)(benchmark::State&, Fixture*);
    static const std::pair<const char*, Run> figures[] = {
        {"/BareSelectLimit100", bareSelect},
        {"/AssetRegisterFirstScreen", firstScreen},
        {"/AssetRegisterFirstScreenAllColumns", firstScreenAllColumns},
        {"/AssetRegisterFirstScreenWithoutValues", firstScreenWithoutValues},
        {"/AssetRegisterHeldScreen", heldScreen},
        {"/AssetRegisterPageStatement", pageStatement},
        {"/AssetRegisterPageValues", pageValues},
        {"/SumOfWriteOffsBareGroupedSum", bareGroupedSum},
        {"/SumOfWriteOffsProcedure", procedureRun}};
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        for (const auto& [figure, run] : figures)
            benchmark::RegisterBenchmark((name + figure).c_str(), run, f)->Unit(benchmark::kMillisecond);
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly book summing (RV_KsiegaSumowanie: December and the year to its
// end) over a firm-year of 200,000 entries, one in five with a second
// column, among 300,000 entries of another firm and of the year before,
// beside the raw aggregate of the firm-year by the six column slots of an
// entry, which the summing has to read too; the aggregate of the first slot
// alone stands beside them for scale. The database is made by the program's
// own schema. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_book_year.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 200'000;
const char* const kDatabase = "qx_bench_book_summing";
constexpr int kFirm = 1;
constexpr int kNoTimeout = 0;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("summing.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    qx::bench::FirmyKsiegi(c, 2);
    qx::bench::ZapisyRokuKsiegi(c, engine, 1, kEntries, kFirm, 2014);
    qx::bench::ZapisyRokuKsiegi(c, engine, kEntries + 1, kEntries, 2, 2014);
    qx::bench::ZapisyRokuKsiegi(c, engine, 2 * kEntries + 1, kEntries / 2, kFirm, 2013);
    c.commit();
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    return f;
}

const QString kBare = QStringLiteral(
    "select KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6, count(*), sum(WARTOSC_KOLUMNY1), "
    "sum(WARTOSC_KOLUMNY2), sum(WARTOSC_KOLUMNY3), sum(WARTOSC_KOLUMNY4), sum(WARTOSC_KOLUMNY5), "
    "sum(WARTOSC_KOLUMNY6) from RV_ZAPIS where ID_FIRMY = ? and DATA_ZAPISU >= ? and DATA_ZAPISU < ? "
    "and KOLUMNA <> 0 group by KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6");
const QString kFirstSlot = QStringLiteral(
    "select KOLUMNA, count(*), sum(WARTOSC_KOLUMNY1) from RV_ZAPIS where ID_FIRMY = ? and DATA_ZAPISU >= ? "
    "and DATA_ZAPISU < ? and KOLUMNA <> 0 group by KOLUMNA");

qint64 czytaj(qx::db::Result r)
{
    qint64 n = 0;
    for (; !r.eof(); r.next())
        n += r.value(r.columnCount() - 1).toLongLong();
    return n;
}

void aggregate(benchmark::State& state, Fixture* f, const QString& sql)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            czytaj(c.exec(sql, qx::db::Params(QVariantList{kFirm, QDate(2014, 1, 1), QDate(2015, 1, 1)}))));
}

void bookSumming(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    qint64 ilosc = 0;
    for (auto _ : state) {
        auto r = c.exec(QStringLiteral("exec RV_KsiegaSumowanie ?, ?, ?"),
                        qx::db::Params(QVariantList{kFirm, QDate(2014, 12, 1), QDate(2015, 1, 1)}));
        for (; !r.eof(); r.next())
            if (r.value(0).toInt() == 17)
                ilosc = r.value(2).toLongLong() / 10000;
        benchmark::DoNotOptimize(ilosc);
    }
    if (ilosc != kEntries)
        state.SkipWithError("the year's count is wrong");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareAggregateOfTheSlots").c_str(), aggregate, f, kBare)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/AggregateOfTheFirstSlot").c_str(), aggregate, f, kFirstSlot)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/BookSummingOfDecember").c_str(), bookSumming, f)
            ->Unit(benchmark::kMillisecond);
    });
}

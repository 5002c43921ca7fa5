// SPDX-License-Identifier: GPL-3.0-or-later
// RV_StrukturaPrzychodu for December (the owner's income month by month)
// over a book firm-year of 200,000 entries, among 100,000 of the year
// before, beside the raw aggregate of the firm-year's six column slots
// grouped by month, which the procedure has to read too. The database is made by the program's own schema.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_book_year.h"
#include "bench_owner_firm.h"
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
constexpr int kFirm = 1;
constexpr int kBook = 1;
const char* const kDatabase = "qx_bench_struktura_przychodu";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    QString month;   // the engine's month of DATA_ZAPISU
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("struktura.qxdb"), QLatin1String(kDatabase));
    f->month = engine == qx::db::Engine::SQLite ? QStringLiteral("strftime('%m', DATA_ZAPISU)")
                                                : QStringLiteral("extract(month from DATA_ZAPISU)");
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    qx::bench::UdzialowiecFirmy(c, kFirm, kBook, 2014);
    qx::bench::ZapisyRokuKsiegi(c, engine, 1, kEntries, kFirm, 2014);
    qx::bench::ZapisyRokuKsiegi(c, engine, kEntries + 1, kEntries / 2, kFirm, 2013);
    c.commit();
    qx::bench::SettleTables(c, {"RV_ZAPIS"});
    return f;
}

void bareGroupByMonth(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    const QString sql =
        QStringLiteral("select %1, KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6, sum(WARTOSC_KOLUMNY1), "
                       "sum(WARTOSC_KOLUMNY2), sum(WARTOSC_KOLUMNY3), sum(WARTOSC_KOLUMNY4), sum(WARTOSC_KOLUMNY5), "
                       "sum(WARTOSC_KOLUMNY6) from RV_ZAPIS where ID_FIRMY = ? and DATA_ZAPISU >= ? "
                       "and DATA_ZAPISU < ? group by %1, KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6")
            .arg(f->month);
    for (auto _ : state) {
        qint64 suma = 0;
        for (auto r = c.exec(sql, qx::db::Params(QVariantList{kFirm, QDate(2014, 1, 1), QDate(2015, 1, 1)})); !r.eof();
             r.next())
            suma += r.value(7).toLongLong();
        benchmark::DoNotOptimize(suma);
    }
}

void incomeByMonths(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    int wierszy = 0;
    for (auto _ : state) {
        wierszy = 0;
        for (auto r = c.exec(QStringLiteral("exec RV_StrukturaPrzychodu ?, ?"),
                             qx::db::Params(QVariantList{QDate(2014, 12, 31), qx::bench::kOwner}));
             !r.eof(); r.next())
            ++wierszy;
        benchmark::DoNotOptimize(wierszy);
    }
    if (wierszy != 13)
        state.SkipWithError("twelve months and the total were expected");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareGroupByMonth").c_str(), bareGroupByMonth, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/IncomeByMonthsOfTheYear").c_str(), incomeByMonths, f)
            ->Unit(benchmark::kMillisecond);
    });
}

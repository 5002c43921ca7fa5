// SPDX-License-Identifier: GPL-3.0-or-later
// The lump-sum tax computation of a year (TFRyczaltOblicz's ObliczRyczalt)
// for the owner of a lump-sum firm with 200,000 entries in the year, among
// 100,000 of the year before, beside the raw aggregate of the firm-year's
// revenue by rate, which the computation has to read too. The database is
// made by the program's own schema. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_book_year.h"
#include "bench_owner_firm.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "owners/lump_sum_tax.h"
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
constexpr int kLumpSum = 3;
constexpr int kNoTimeout = 0;
const char* const kDatabase = "qx_bench_ryczalt";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

// Entries od ... od + ile - 1 of the firm over the year, each at one of the
// six rates.
void zapisyRyczaltu(qx::db::Connection& c, qx::db::Engine engine, int od, int ile, int rok)
{
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KOLUMNA, WARTOSC_KOLUMNY1) ")
               + qx::bench::LiczbyOd(od, ile)
               + QStringLiteral("select i, %1, %2, 'R/' || i, 1 + i % 6, 100000 + (i % 997) * 100 from n")
                     .arg(kFirm)
                     .arg(qx::bench::DzienRoku(engine, rok, QStringLiteral("i % 365"))),
           {}, kNoTimeout);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("ryczalt.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    qx::bench::UdzialowiecFirmy(c, kFirm, kLumpSum, 2015);
    zapisyRyczaltu(c, engine, 1, kEntries, 2015);
    zapisyRyczaltu(c, engine, kEntries + 1, kEntries / 2, 2014);
    c.commit();
    qx::bench::SettleTables(c, {"RV_ZAPIS"});
    return f;
}

void bareAggregate(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state) {
        qint64 suma = 0;
        for (auto r = c.exec(QStringLiteral("select KOLUMNA, sum(WARTOSC_KOLUMNY1) from RV_ZAPIS where ID_FIRMY = ? "
                                            "and DATA_ZAPISU between ? and ? group by KOLUMNA"),
                             qx::db::Params(QVariantList{kFirm, QDate(2015, 1, 1), QDate(2015, 12, 31)}));
             !r.eof(); r.next())
            suma += r.value(1).toLongLong();
        benchmark::DoNotOptimize(suma);
    }
}

void lumpSumYear(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    qx::owners::TZadanieRyczaltu z;
    z.Rodzaj = u'R';
    z.MiesiacRoboczy = QDate(2015, 12, 1);
    z.IdUdzialowca = qx::bench::kOwner;
    z.Nazwisko = QStringLiteral("Nowak");
    z.Imie1 = QStringLiteral("Anna");
    z.Stawki = {*qx::Currency::parse(u"8.5"), *qx::Currency::parse(u"5.5"), qx::Currency::fromWhole(3),
                qx::Currency::fromWhole(17), qx::Currency::fromWhole(20), qx::Currency::fromWhole(10)};
    qx::Currency podatek;
    for (auto _ : state) {
        podatek = qx::owners::ObliczRyczalt(c, z).ObliczonaKwota;
        benchmark::DoNotOptimize(podatek);
    }
    if (podatek <= qx::Currency())
        state.SkipWithError("the year's tax is missing");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareAggregateByRate").c_str(), bareAggregate, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/LumpSumTaxOfTheYear").c_str(), lumpSumYear, f)
            ->Unit(benchmark::kMillisecond);
    });
}

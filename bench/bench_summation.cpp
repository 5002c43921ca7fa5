// SPDX-License-Identifier: GPL-3.0-or-later
// The book's summation by categories (RV_SumowanieKsiegiKK: December and
// the year to its end) over a firm-year of 200,000 entries with 20
// categories of 10 classifications each (half of them under another),
// every entry linked to one classification and every other one to a
// second, among 300,000 entries of another firm and of the year before,
// beside the bare SQL aggregates of the same sums, each told within
// December or not: the entries by their six column slots and the links
// numbered within each entry's category (what the procedure reads), and
// the older plain form with the distinct entry-category pairs. The
// database is made by the program's own schema. SQLite always; PostgreSQL
// too when QX_TEST_PG_HOST names a server.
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
#include <initializer_list>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 200'000;
const char* const kDatabase = "qx_bench_summation";
constexpr int kFirm = 1;
constexpr int kCategories = 20;
constexpr int kClassifications = 200;
constexpr int kNoTimeout = 0;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

void wstaw(qx::db::Connection& c, qx::db::Engine engine, int od, int ile, int firma, int rok)
{
    qx::bench::ZapisyRokuKsiegi(c, engine, od, ile, firma, rok);
    // One classification per entry and a second for every other one (of
    // the same category for one in four of those).
    c.exec(QStringLiteral("insert into RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) ") + qx::bench::LiczbyOd(od, ile)
               + QStringLiteral("select i, 1 + i % %1 from n").arg(kClassifications),
           {}, kNoTimeout);
    c.exec(QStringLiteral("insert into RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) ") + qx::bench::LiczbyOd(od, ile / 2)
               + QStringLiteral("select 2 * i - %1, case when i % 4 = 0 then 1 + (2 * i - %1 + 1) % %2 "
                                "else 1 + (2 * i - %1 + 37) % %2 end from n")
                     .arg(od)
                     .arg(kClassifications),
           {}, kNoTimeout);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("summation.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    qx::bench::FirmyKsiegi(c, 2);
    for (int g = 1; g <= kCategories; ++g)
        c.exec(QStringLiteral("insert into RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) values (?, ?, ?, 1)"),
               qx::db::Params(QVariantList{g, QStringLiteral("Kategoria %1").arg(g), kFirm}));
    // Per category five classifications and one under each of them.
    for (int k = 1; k <= kClassifications; ++k) {
        const int wKategorii = (k - 1) % 10;
        c.exec(QStringLiteral("insert into RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) "
                              "values (?, ?, ?, ?, ?)"),
               qx::db::Params(QVariantList{k, wKategorii < 5 ? 0 : k - 5, 1 + (k - 1) / 10,
                                           QStringLiteral("Klasyfikacja %1").arg(k), wKategorii < 5 ? 1 : 2}));
    }
    wstaw(c, engine, 1, kEntries, kFirm, 2014);
    wstaw(c, engine, kEntries + 1, kEntries, 2, 2014);
    wstaw(c, engine, 2 * kEntries + 1, kEntries / 2, kFirm, 2013);
    c.commit();
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    return f;
}

const QString kSloty = QStringLiteral("z.KOLUMNA, z.KOLUMNA2, z.KOLUMNA3, z.KOLUMNA4, z.KOLUMNA5, z.KOLUMNA6");
const QString kSumy = QStringLiteral(
    "count(*), sum(z.WARTOSC_KOLUMNY1), sum(z.WARTOSC_KOLUMNY2), sum(z.WARTOSC_KOLUMNY3), sum(z.WARTOSC_KOLUMNY4), "
    "sum(z.WARTOSC_KOLUMNY5), sum(z.WARTOSC_KOLUMNY6)");
const QString kWarunek = QStringLiteral(
    "z.ID_FIRMY = :firma and z.DATA_ZAPISU >= :rok and z.DATA_ZAPISU <= :do and z.KOLUMNA <> 0");

// The same sums in plain SQL: the entries; per classification linked, with
// each link numbered within its entry's category so that the first ones
// give the categories (the procedure's own reads); and the older plain
// form, per classification and per category over the distinct
// entry-category pairs joined back to the entries.
const QString kBareWszystkie = QStringLiteral("select ") + kSloty + QStringLiteral(", (z.DATA_ZAPISU >= :od), ")
                               + kSumy + QStringLiteral(" from RV_ZAPIS z where ") + kWarunek
                               + QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7");
const QString kBareNumerowane = QStringLiteral(
    "select x.KL, x.KG, case when x.NR = 1 then 1 else 0 end, x.W, x.K1, x.K2, x.K3, x.K4, x.K5, x.K6, count(*), "
    "sum(x.S1), sum(x.S2), sum(x.S3), sum(x.S4), sum(x.S5), sum(x.S6) from (select k.ID_KLASYFIKACJI as KL, "
    "kl.ID_GRUPY_KLASYFIKACJI as KG, row_number() over (partition by z.ID, kl.ID_GRUPY_KLASYFIKACJI "
    "order by k.ID_KLASYFIKACJI) as NR, (z.DATA_ZAPISU >= :od) as W, z.KOLUMNA as K1, z.KOLUMNA2 as K2, "
    "z.KOLUMNA3 as K3, z.KOLUMNA4 as K4, z.KOLUMNA5 as K5, z.KOLUMNA6 as K6, z.WARTOSC_KOLUMNY1 as S1, "
    "z.WARTOSC_KOLUMNY2 as S2, z.WARTOSC_KOLUMNY3 as S3, z.WARTOSC_KOLUMNY4 as S4, z.WARTOSC_KOLUMNY5 as S5, "
    "z.WARTOSC_KOLUMNY6 as S6 from RV_ZAPIS z join RV_KLASYFIKACJA_ZAPISU k on k.ID = z.ID "
    "join RV_KLASYFIKACJA kl on kl.ID = k.ID_KLASYFIKACJI where ")
    + kWarunek + QStringLiteral(") x group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
const QString kBareKlasyfikacje = QStringLiteral("select k.ID_KLASYFIKACJI, ") + kSloty
                                  + QStringLiteral(", (z.DATA_ZAPISU >= :od), ") + kSumy
                                  + QStringLiteral(" from RV_ZAPIS z join RV_KLASYFIKACJA_ZAPISU k on k.ID = z.ID where ")
                                  + kWarunek + QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7, 8");
const QString kBareKategorie =
    QStringLiteral("select p.G, ") + kSloty + QStringLiteral(", (z.DATA_ZAPISU >= :od), ") + kSumy
    + QStringLiteral(" from (select distinct k.ID, kl.ID_GRUPY_KLASYFIKACJI as G from RV_ZAPIS z"
                     " join RV_KLASYFIKACJA_ZAPISU k on k.ID = z.ID join RV_KLASYFIKACJA kl on kl.ID = k.ID_KLASYFIKACJI"
                     " where ")
    + kWarunek + QStringLiteral(") p join RV_ZAPIS z on z.ID = p.ID group by 1, 2, 3, 4, 5, 6, 7, 8");

qint64 czytaj(qx::db::Result r)
{
    qint64 n = 0;
    for (; !r.eof(); r.next())
        n += r.value(r.columnCount() - 1).toLongLong();
    return n;
}

void aggregates(benchmark::State& state, Fixture* f, std::initializer_list<const QString*> zapytania)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    const QVariantMap p{{QStringLiteral("firma"), kFirm},
                        {QStringLiteral("rok"), QDate(2014, 1, 1)},
                        {QStringLiteral("od"), QDate(2014, 12, 1)},
                        {QStringLiteral("do"), QDate(2014, 12, 31)}};
    for (auto _ : state) {
        qint64 n = 0;
        for (const QString* sql : zapytania)
            n += czytaj(c.exec(*sql, qx::db::Params(p)));
        benchmark::DoNotOptimize(n);
    }
}

void bare(benchmark::State& state, Fixture* f)
{
    aggregates(state, f, {&kBareWszystkie, &kBareNumerowane});
}

void distinctPairs(benchmark::State& state, Fixture* f)
{
    aggregates(state, f, {&kBareWszystkie, &kBareKlasyfikacje, &kBareKategorie});
}

void summation(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    qint64 ilosc = 0;
    int wiersze = 0;
    for (auto _ : state) {
        auto r = c.exec(QStringLiteral("exec RV_SumowanieKsiegiKK ?, ?, ?, ?"),
                        qx::db::Params(QVariantList{kFirm, QDate(2014, 12, 1), QDate(2014, 12, 31), 1}));
        wiersze = 0;
        for (; !r.eof(); r.next(), ++wiersze)
            if (r.value(0).toInt() == 0)
                ilosc = r.value(QStringLiteral("Ilosca")).toLongLong();
        benchmark::DoNotOptimize(ilosc);
    }
    if (ilosc != kEntries || wiersze != kCategories + 1 + kClassifications)
        state.SkipWithError("the year's count or the rows are wrong");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareAggregatesOfTheSums").c_str(), bare, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/BookSummationByCategories").c_str(), summation, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/PlainAggregatesOverDistinctPairs").c_str(), distinctPairs, f)
            ->Unit(benchmark::kMillisecond);
    });
}

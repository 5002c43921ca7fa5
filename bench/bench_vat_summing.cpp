// SPDX-License-Identifier: GPL-3.0-or-later
// A year's summing of one VAT register (RV_VAT_RejestrRaport kind 2) in a
// book of 1,000,000 register entries of 20 registers over two years (25,000
// a year each), a tenth of each register's entries classified, beside the
// raw "SUM ... GROUP BY" of the same entries on the same engine. The
// database is made by the program's own schema. SQLite always; PostgreSQL
// too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "platform/db/connection.h"
#include "vat/summing/register_report.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 1'000'000;
constexpr int kRegisters = 20;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("sumowanie.qxdb"),
                                       QStringLiteral("qx_bench_sumowanie"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const bool sqlite = engine == qx::db::Engine::SQLite;
    const QString data = sqlite ? QStringLiteral("date('2023-01-01', '+' || (i % 730) || ' days')")
                                : QStringLiteral("DATE '2023-01-01' + (i % 730)");
    c.begin();
    for (int r = 1; r <= kRegisters; ++r)
        c.exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7) VALUES (?, 1, ?, 1)"),
               qx::db::Params({r, QStringLiteral("Sprzedaż %1").arg(r)}));
    c.exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES (1, 'Towary', 1, 1)"));
    c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM)"
                          " VALUES (11, 0, 1, 'Hurt', 1)"));
    // Rates by the entry's number: 23 %, 8 %, 0 %, exempt; every 20th a correction.
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO RV_ZAPIS (ID, ID_FIRMY, ID_REJESTRU_VAT, DATA_NALICZENIA_VAT, NR_DOKUMENTU,"
                          " KOREKTA, TYP_VAT, ODLICZENIE_VAT, N23, V23, N8, V8, N0, NZW, WARTOSC_NETTO, WARTOSC_VAT) "
                          "SELECT i, 1, i % %3 + 1, %2, 'FV/' || i, CASE WHEN i % 20 = 0 THEN 1 ELSE 0 END, 1, 1,"
                          " CASE WHEN i % 4 = 0 THEN 1000000 + i END, CASE WHEN i % 4 = 0 THEN 230000 END,"
                          " CASE WHEN i % 4 = 1 THEN 500000 END, CASE WHEN i % 4 = 1 THEN 40000 END,"
                          " CASE WHEN i % 4 = 2 THEN 300000 END, CASE WHEN i % 4 = 3 THEN 70000 END, 1000000, 230000 "
                          "FROM n")
               .arg(kEntries)
               .arg(data)
               .arg(kRegisters),
           {}, 0);
    // Every tenth entry of each register (the register is ID % 20), in the
    // category and one of its classifications.
    for (const char* klasyfikacja : {"-1", "11"})
        c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) SELECT ID, %1 FROM RV_ZAPIS"
                              " WHERE (ID / %2) % 10 = 0")
                   .arg(QString::fromLatin1(klasyfikacja))
                   .arg(kRegisters),
               {}, 0);
    c.commit();
    c.exec(QStringLiteral("analyze"), {}, 0);
    return f;
}

void rawSum(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    const QString sql = QStringLiteral(
        "SELECT COALESCE(KOREKTA, 0), SUM(N23), SUM(V23), SUM(N22), SUM(V22), SUM(N12), SUM(V12), SUM(N8),"
        " SUM(V8), SUM(N7), SUM(V7), SUM(N5), SUM(V5), SUM(N5N), SUM(V5N), SUM(N4), SUM(V4), SUM(N3), SUM(V3),"
        " SUM(N0), SUM(N0E), SUM(NZW), SUM(NNP), SUM(NDK) FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = 1 AND ID_FIRMY > 0"
        " AND DATA_NALICZENIA_VAT >= '2024-01-01' AND DATA_NALICZENIA_VAT <= '2024-12-31' GROUP BY 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

void yearSumming(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state) {
        const qx::vat::RaportRejestru r = qx::vat::SumujRejestr(
            c, {1, std::nullopt, QDate(2024, 1, 1), QDate(2024, 12, 31), qx::vat::RaportSumowanie, 1});
        benchmark::DoNotOptimize(r.Zbiory[4].Wiersze.size());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSumGroupBy").c_str(), rawSum, f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/YearSumming").c_str(), yearSumming, f)->Unit(benchmark::kMillisecond);
    });
}

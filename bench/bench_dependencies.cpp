// SPDX-License-Identifier: GPL-3.0-or-later
// The dependency checks asked before an entry is changed or deleted, on a
// book of 1,000,000 entries of 50 firms (every fourth a VAT position of the
// one before, advances, corrections, art. 89a references and 100,000
// settlements), beside a bare look-up of one entry by its key on the same
// engine. The database is made by the program's own schema. SQLite always;
// PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "book/services/dependencies.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 1'000'000;
const char* const kDatabase = "qx_bench_zaleznosci";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

// The numbers 1..n as rows of one column i, in the engine's own way.
QString liczby(qx::db::Engine engine, int n)
{
    return engine == qx::db::Engine::SQLite
               ? QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                "SELECT i FROM n")
                     .arg(n)
               : QStringLiteral("SELECT i FROM generate_series(1, %1) AS g(i)").arg(n);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("zaleznosci.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const auto dzien = [engine](const char* d) {
        return (engine == qx::db::Engine::SQLite ? QStringLiteral("'%1'") : QStringLiteral("DATE '%1'"))
            .arg(QLatin1String(d));
    };
    const int timeout = c.commandTimeout();
    c.setCommandTimeout(0);   // filling a million rows takes its time on a loaded machine
    c.begin();
    c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, IDDOKUMENTUNADRZEDNEGO,"
                          " IDFRYKONCOWEJ, ID_PIERWOTNEGO, KOREKTA, IDVAT150)"
                          " SELECT i, 1 + i % 50, ") + dzien("2013-01-01") + QStringLiteral(", 'FV/' || CAST(i AS VARCHAR(10)),"
                          " CASE WHEN i % 4 = 0 THEN i - 1 END,"
                          " CASE WHEN i % 1000 = 1 THEN i + 2 ELSE 0 END,"
                          " CASE WHEN i % 500 = 2 THEN i - 1 ELSE 0 END,"
                          " CASE WHEN i % 500 = 2 THEN 1 ELSE 0 END,"
                          " CASE WHEN i % 2000 = 3 THEN i - 2 ELSE 0 END FROM (")
           + liczby(engine, kEntries) + QStringLiteral(") n"));
    c.exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA)"
                          " SELECT i, 1 + i % 50, ") + dzien("2013-02-01") + QStringLiteral(" FROM (")
           + liczby(engine, kEntries / 100) + QStringLiteral(") n"));
    c.exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA)"
                          " SELECT i, 1 + i % 50, 1 + i % 10000, i * 10 - 9, 10000 FROM (")
           + liczby(engine, kEntries / 10) + QStringLiteral(") n"));
    c.commit();
    c.exec(QStringLiteral("analyze"));
    c.setCommandTimeout(timeout);
    return f;
}

// The entry asked about lies in the middle of the book.
constexpr int kEntry = 500'001;

void bareLookup(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            qx::bench::bareRead(qt, QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID = %1").arg(kEntry)));
}

void check(benchmark::State& state, Fixture* f, int rodzaj, int id, bool yes)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        const int r = qx::book::SprawdzZaleznoscZapisu(c, rodzaj, id);
        if ((r != 0) != yes)
            state.SkipWithError("unexpected answer");
        benchmark::DoNotOptimize(r);
    }
}

void checkSet(benchmark::State& state, Fixture* f, int rodzaj)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    QList<int> ids;
    for (int i = 0; i < 100; ++i)
        ids << kEntry + 4 * i;   // none has VAT positions
    for (auto _ : state) {
        const int r = qx::book::SprawdzZaleznosciZapisow(c, rodzaj, ids);
        if (r != 0)
            state.SkipWithError("unexpected answer");
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    using namespace qx::book;
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareLookupById").c_str(), bareLookup, f);
        benchmark::RegisterBenchmark((name + "/AdvanceOfFinalInvoice").c_str(), check, f, ZalFakturaKoncowaZaliczki,
                                     kEntry + 2, true);
        benchmark::RegisterBenchmark((name + "/Settlement").c_str(), check, f, ZalRozliczenieDokumentem, kEntry, true);
        benchmark::RegisterBenchmark((name + "/HasCorrection").c_str(), check, f, ZalMaKorekte, kEntry, true);
        benchmark::RegisterBenchmark((name + "/VatPositions").c_str(), check, f, ZalPodzapisy, kEntry + 2, true);
        benchmark::RegisterBenchmark((name + "/Parent").c_str(), check, f, ZalRodzic, kEntry + 2, false);
        benchmark::RegisterBenchmark((name + "/SettlingDocument").c_str(), check, f, ZalDokumentRozliczajacy, kEntry,
                                     true);
        benchmark::RegisterBenchmark((name + "/Art89aReference").c_str(), check, f, ZalKorekta89a, kEntry, true);
        benchmark::RegisterBenchmark((name + "/VehiclesOfEntry").c_str(), check, f, ZalSamochodyZapisu, kEntry, false);
        benchmark::RegisterBenchmark((name + "/VatPositionsOf100").c_str(), checkSet, f, ZalPodzapisy);
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Assigning one classification to 10,000 entries through ZapiszPrzypisania
// (the assignment window's save: every category of the firm, links and
// markers, one transaction), beside the same link and marker rows inserted
// bare as a careful hand would: multi-row statements of 1,000 rows,
// prepared, in one transaction on the same connection. Each round starts
// with no links. The save's bar is 3 times the bare run. SQLite always; PostgreSQL too
// when QX_TEST_PG_HOST (QX_TEST_PG_PORT, QX_TEST_PG_USER) names a server
// (database qx_bench_classifications, made anew).
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "dictionaries/classifications.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const int kEntries =
    qEnvironmentVariableIsSet("QX_BENCH_ENTRIES") ? qEnvironmentVariableIntValue("QX_BENCH_ENTRIES") : 10000;
constexpr int kFirm = 501, kCategory = 7, kClassification = 1;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    QList<qint64> entries;
    qx::dictionaries::StanyKlasyfikacji states;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    qx::db::OpenOptions options;
    qx::db::ConnectionProfile profile =
        qx::bench::benchProfile(engine, folder, QStringLiteral("bench_classifications.qxdb"), options);
    if (engine == qx::db::Engine::PostgreSQL) {
        auto server = qx::db::Database::open(profile, options);
        auto& c = server->connection(qx::db::LogicalConnection::Edit);
        c.exec(QStringLiteral("DROP DATABASE IF EXISTS qx_bench_classifications"));
        c.exec(QStringLiteral("CREATE DATABASE qx_bench_classifications"));
        profile.database = QStringLiteral("qx_bench_classifications");
    }
    f->db = qx::schema::openDatabase(profile, options);
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    {
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES "
                              "(7, 'Koszty', 501, 1), (8, 'Projekty', 501, 1)"));
        c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) "
                              "VALUES (1, 0, 7, 'Auto', 1), (2, 0, 7, 'Biuro', 1), (10, 0, 8, 'Alfa', 1)"));
        t.commit();
    }
    for (int i = 1; i <= kEntries; ++i)
        f->entries << 100000 + i;
    for (const auto& k : qx::dictionaries::WczytajAktywneKategorie(c, kFirm))
        for (const auto& x : k.Klasyfikacje)
            f->states.Dodaj(k.Id, x);
    f->states.Zmien(kClassification, qx::dictionaries::StanyKlasyfikacji::Zaznaczony);
    return f;
}

// No links and, on PostgreSQL, none of the rounds before left dead in the
// table's indexes: a hundred rounds of 20,000 deleted rows otherwise make
// the save's reads walk two million dead index entries.
void clearLinks(Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.exec(c.engine() == qx::db::Engine::PostgreSQL ? QStringLiteral("TRUNCATE RV_KLASYFIKACJA_ZAPISU")
                                                    : QStringLiteral("DELETE FROM RV_KLASYFIKACJA_ZAPISU"));
}

void assign(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        state.PauseTiming();
        clearLinks(f);
        state.ResumeTiming();
        qx::dictionaries::ZapiszPrzypisania(c, f->entries, f->states);
    }
    state.counters["rows"] = double(2 * f->entries.size());
}

void bareInsert(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    QVariantList values;
    for (qint64 e : f->entries)
        values << e << kClassification << e << -kCategory;
    for (auto _ : state) {
        state.PauseTiming();
        clearLinks(f);
        state.ResumeTiming();
        qx::db::Transaction t(c);
        qx::bench::InsertRows(c, QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI)"),
                              QStringLiteral("(?, ?)"), values, 2, 1000);
        t.commit();
    }
    state.counters["rows"] = double(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/ZapiszPrzypisania/Bare").c_str(), bareInsert, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/ZapiszPrzypisania").c_str(), assign, f)
            ->Unit(benchmark::kMillisecond);
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The contractors of one firm with 200,000 contractors (and 20,000 of
// another): the contractors list's and the quick-pick list's first screen,
// and their locate on a typed NIP or name prefix (the quick list's no-match
// test included), each list beside the bare run of its own first-page
// statement (the same rows, columns, order and filter, its values bound
// alike, the same 30 rows read as text) on the same engine. The database is made by the program's own schema.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "dictionaries/contractor_card.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 200'000;
constexpr int kOther = 20'000;
constexpr int kScreen = 30;
constexpr int kNoTimeout = 0;
const char* const kDatabase = "qx_bench_kontrahenci";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
};

QString nip(int i)
{
    return QStringLiteral("%1").arg((qlonglong(i) * 7919 + 1000000000LL) % 9000000000LL + 1000000000LL);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    qx::db::OpenOptions options;
    qx::db::ConnectionProfile profile = qx::bench::benchProfile(engine, folder, QStringLiteral("kontrahenci.qxdb"), options);
    if (engine == qx::db::Engine::PostgreSQL) {
        auto admin = qx::db::Database::open(profile, options);
        auto& c = admin->connection(qx::db::LogicalConnection::Edit);
        c.exec(QStringLiteral("drop database if exists %1").arg(QLatin1String(kDatabase)));
        c.exec(QStringLiteral("create database %1").arg(QLatin1String(kDatabase)));
        profile.database = QLatin1String(kDatabase);
    }
    auto f = std::make_unique<Fixture>();
    f->db = qx::schema::openDatabase(profile, options);
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    // One statement for the rows (the values nip() and the names give).
    c.exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, NIPL, "
                          "KOD_POCZTOWY, MIEJSCOWOSC, ULICA_LOKAL, PLATNIK_VAT, ODBIORCA) "
                          "with recursive n(i) as (select cast(1 as bigint) union all select i + 1 from n where i < %1), "
                          "p(i, nip) as (select i, '' || ((i * 7919 + 1000000000) % 9000000000 + 1000000000) from n) "
                          "select i, case when i <= %2 then 1 else 2 end, 'Kontr ' || i, "
                          "'Kontrahent ' || ((i * 104729) % 1000003) || ' sp. z o.o.', nip, nip, "
                          "'00-001', 'Miasto ' || (i % 900), 'ul. Prosta 1', 1, 1 from p")
               .arg(kRows + kOther)
               .arg(kRows),
           {}, kNoTimeout);
    qx::bench::SettleTables(c, {"KONTRAHENT"});
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

qint64 readScreen(qx::BrowseModel& m, int firstRow = 0)
{
    return qx::bench::ReadScreen(m, kScreen, firstRow);
}

// The list window's dataset (list) or the quick-pick list's (by NIP or name).
void dataset(qx::TQXADODataSet& ds, int rodzaj)
{
    ds.SqlSource = rodzaj == 0 ? qx::dictionaries::ZrodloListyKontrahentow() : qx::dictionaries::ZrodloSzybkiegoWyboru();
    ds.SqlMainID = QStringLiteral("id_kontrahenta");
    ds.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    ds.Parameters.insert(QStringLiteral("firma"), 1);
    ds.SqlOrder = rodzaj == 0 ? QStringLiteral("nazwa") : rodzaj == 1 ? QStringLiteral("RV_NIPL") : QStringLiteral("NAZWA_PELNA");
}

// The list's own first-page statement with its values.
void bareSelect(benchmark::State& state, Fixture* f, int rodzaj)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    dataset(ds, rodzaj);
    qx::bench::RunFirstPageStatement(state, ds, f->db->connection(qx::db::LogicalConnection::Browse), kScreen);
}

void firstScreen(benchmark::State& state, Fixture* f, int rodzaj)
{
    qx::DataM = f->dm.get();
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        dataset(ds, rodzaj);
        qx::BrowseModel m(ds);
        m.Open();
        benchmark::DoNotOptimize(readScreen(m));
    }
}

// One keystroke: the open list stands on the first row beginning with the
// text; the quick list also tells whether any begins with it, as its window
// does: from the locate's own read.
void locate(benchmark::State& state, Fixture* f, int rodzaj, QString klucz)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    dataset(ds, rodzaj);
    qx::BrowseModel m(ds);
    for (auto _ : state) {
        state.PauseTiming();
        m.Open();
        state.ResumeTiming();
        const int row = m.MoveToText(klucz);
        if (row < 0)
            state.SkipWithError("nothing found");
        qint64 length = readScreen(m, row);
        if (rodzaj != 0 && !m.TextMatched())
            state.SkipWithError("no match");
        benchmark::DoNotOptimize(length);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        // Each figure beside its list's first page: the list (0), the quick
        // pick by NIP (1) and by name (2).
        const auto add = [&name, f](const std::string& figure, int rodzaj, auto run, auto... args) {
            benchmark::RegisterBenchmark((name + "/" + figure).c_str(), run, f, rodzaj, args...);
            benchmark::RegisterBenchmark((name + "/" + figure + "/Bare").c_str(), bareSelect, f, rodzaj);
        };
        add("ListFirstScreen", 0, firstScreen);
        add("QuickPickFirstScreenByNip", 1, firstScreen);
        add("QuickPickFirstScreenByName", 2, firstScreen);
        // Prefixes in the middle and near the end of the orders.
        add("ListLocateName", 0, locate, QStringLiteral("Kontr 1777"));
        add("QuickPickLocateNip", 1, locate, nip(150001).left(6));
        add("QuickPickLocateNipLate", 1, locate, nip(kRows - 10).left(6));
        add("QuickPickLocateName", 2, locate, QStringLiteral("Kontrahent 5123"));
        add("QuickPickLocateNameLate", 2, locate, QStringLiteral("Kontrahent 9988"));
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The firms list's first screen over 20,000 firms, the kind of records of
// each firm's working year included (a correlated read of the kinds by
// year), beside a bare "select ... limit 100" of the firms on the same
// engine. The database is made by the program's own schema. SQLite always;
// PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "firms/firm_list.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kFirms = 20'000;
constexpr int kScreen = 100;
const char* const kDatabase = "qx_bench_firmy";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("firmy.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    // The bench server commits asynchronously; a vacuum marks no page all
    // visible while the rows' commit is not yet on disk (their hint bits
    // wait for it), so these rows are committed as an office server would.
    if (engine == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("set synchronous_commit = on"));
    c.begin();
    for (int i = 1; i <= kFirms; ++i) {
        // One firm in twenty is not served here; working years 2010-2025.
        c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, PLATNIK_VAT, RV_MIESIAC_AKTUALNY, "
                              "PELTO) values (?, ?, ?, ?, ?, ?, ?)"),
               qx::db::Params(QVariantList{i, QStringLiteral("Firma %1").arg((i * 7919) % kFirms, 5, 10, QLatin1Char('0')),
                                           QStringLiteral("Firma numer %1 spółka cywilna").arg(i),
                                           QStringLiteral("%1").arg(5260000000LL + i), i % 3 == 0 ? 0 : 1,
                                           QDate(2010 + i % 16, 1 + i % 12, 1), i % 20 == 0 ? 0 : 1}));
        // The kinds from 2010 and from 2018 on.
        c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (?, ?, 2010, ?), "
                              "(?, ?, 2018, ?)"),
               qx::db::Params(QVariantList{2 * i, i, 1 + i % 3, 2 * i + 1, i, 1 + (i + 1) % 3}));
    }
    c.commit();
    // Settled, the kinds' index answers from the index alone on PostgreSQL.
    qx::bench::SettleTables(c, {"FIRMA", "RV_HISTORIA_DZIALALNOSCI", "RV_RODZAJ_DZIALALNOSCI"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, PLATNIK_VAT, RV_MIESIAC_AKTUALNY from FIRMA "
                               "limit 100")));
}

// What the list window does when it opens: its query with the kind of each
// firm's year, the product-flag filter, the first page by name, and the
// display text of every cell of the first screen.
void firstScreen(benchmark::State& state, Fixture* f, int wariant)
{
    const auto tryb = qx::firms::TrybListyFirm(QStringLiteral("Kontekst"), {});
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        qx::firms::UstawZrodloListyFirm(ds, tryb);
        ds.SqlMainFilter = qx::firms::FiltrGlownyFirm(tryb.Obsluga, tryb, std::nullopt, ds.Parameters);
        // For comparison: the same list without its kind-of-records column.
        if (wariant == 1) {
            ds.SqlMainJoin.clear();
            ds.SqlSource.replace(QStringLiteral("r.NAZWA_DZIALALNOSCI"), QStringLiteral("' ' as NAZWA_DZIALALNOSCI"));
        }
        qx::BrowseModel m(ds);
        m.Open();
        qx::bench::ReadFirstScreen(state, m, kScreen);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/FirmsListFirstScreen").c_str(), firstScreen, f, 0);
        benchmark::RegisterBenchmark((name + "/FirmsListNoKind").c_str(), firstScreen, f, 1);
    });
}

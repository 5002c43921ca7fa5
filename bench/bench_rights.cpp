// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a group's rights with every catalogue key conditional on 1,000
// firms (about half a million RV_DOSTEP rows) through ZapiszUprawnienia,
// beside one bare QSqlQuery batch that deletes the group's rows and inserts
// the same rows in one transaction. The save's bar is 3 times the batch.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST (QX_TEST_PG_PORT,
// QX_TEST_PG_USER) names a server (database qx_bench_rights, made anew).
#include "app/registration.h"
#include "bench_profile.h"
#include "firms/group_rights.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const int kFirms = qEnvironmentVariableIsSet("QX_BENCH_FIRMS") ? qEnvironmentVariableIntValue("QX_BENCH_FIRMS") : 1000;
constexpr int kGroup = 7;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::firms::DrzewoUprawnien tree;
    std::vector<qx::firms::WierszDostepu> rows;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    qx::db::OpenOptions options;
    qx::db::ConnectionProfile profile =
        qx::bench::benchProfile(engine, folder, QStringLiteral("bench_rights.qxdb"), options);
    if (engine == qx::db::Engine::PostgreSQL) {
        auto server = qx::db::Database::open(profile, options);
        auto& c = server->connection(qx::db::LogicalConnection::Edit);
        c.exec(QStringLiteral("DROP DATABASE IF EXISTS qx_bench_rights"));
        c.exec(QStringLiteral("CREATE DATABASE qx_bench_rights"));
        profile.database = QStringLiteral("qx_bench_rights");
    }
    f->db = qx::schema::openDatabase(profile, options);
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    {
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA, AKTYWNA) VALUES (?, 'Biuro', 1)"), qx::db::Params({kGroup}));
        for (int i = 1; i <= kFirms; ++i)
            c.exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, PELTO) VALUES (?, ?, 1)"),
                   qx::db::Params({i, QStringLiteral("Firma %1").arg(i)}));
        t.commit();
    }
    f->tree.Wczytaj(c, kGroup);
    QStringList firms;
    for (int i = 1; i <= kFirms; ++i)
        firms << QString::number(i);
    for (size_t i = 0; i < f->tree.Wezly.size(); ++i) {
        f->tree.UstawRodzaj(int(i), 2);
        f->tree.Wezly[i].Lista = firms;
    }
    f->rows = qx::firms::WierszeDostepu(f->tree);
    return f;
}

void saveRights(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state)
        qx::firms::ZapiszUprawnienia(c, f->tree);
    state.counters["rows"] = double(f->rows.size());
}

void bareBatch(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    QVariantList kod, grupa, firma, id2, rodzaj;
    for (const auto& w : f->rows) {
        kod << w.Kod;
        grupa << w.IdGrupy;
        firma << w.IdFirmy;
        id2 << w.Id2;
        rodzaj << w.RodzajDostepu;
    }
    for (auto _ : state) {
        qt.transaction();
        QSqlQuery q(qt);
        q.exec(QStringLiteral("DELETE FROM RV_DOSTEP WHERE ID_GRUPY = %1").arg(kGroup));
        q.prepare(QStringLiteral("INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID_FIRMY, ID2, ID3, ID4, ID5, RODZAJ_DOSTEPU, "
                                 "FLAGA_STANU, STATUS) VALUES (?, ?, ?, ?, 0, 0, 0, ?, '', 0)"));
        q.addBindValue(kod);
        q.addBindValue(grupa);
        q.addBindValue(firma);
        q.addBindValue(id2);
        q.addBindValue(rodzaj);
        if (!q.execBatch()) {
            std::fprintf(stderr, "batch: %s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
        qt.commit();
    }
    state.counters["rows"] = double(f->rows.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    qx::registerProgramServices();
    QTemporaryDir folder;
    std::vector<std::pair<const char*, std::unique_ptr<Fixture>>> fixtures;
    fixtures.emplace_back("SQLite", makeFixture(qx::db::Engine::SQLite, folder));
    if (!qEnvironmentVariableIsEmpty("QX_TEST_PG_HOST"))
        fixtures.emplace_back("PostgreSQL", makeFixture(qx::db::Engine::PostgreSQL, folder));
    for (auto& [name, fixture] : fixtures) {
        Fixture* f = fixture.get();
        benchmark::RegisterBenchmark((std::string(name) + "/BareBatch").c_str(), bareBatch, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(name) + "/ZapiszUprawnienia").c_str(), saveRights, f)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

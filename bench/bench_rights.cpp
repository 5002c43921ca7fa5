// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a group's rights with every catalogue key conditional on 1,000
// firms (about half a million RV_DOSTEP rows) through ZapiszUprawnienia,
// beside the same work done bare as a careful hand would: in one
// transaction the group's rows deleted and the same rows inserted by
// multi-row statements of 1,000 rows, prepared, on the same connection. The
// save's bar is 3 times the bare run.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST (QX_TEST_PG_PORT,
// QX_TEST_PG_USER) names a server (database qx_bench_rights, made anew).
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "firms/group_rights.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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

void bareInsert(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    QVariantList values;
    for (const auto& w : f->rows)
        values << w.Kod << w.IdGrupy << w.IdFirmy << w.Id2 << w.RodzajDostepu;
    for (auto _ : state) {
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("DELETE FROM RV_DOSTEP WHERE ID_GRUPY = ?"), qx::db::Params(QVariantList{kGroup}), 0);
        qx::bench::InsertRows(c,
                              QStringLiteral("INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID_FIRMY, ID2, ID3, ID4, ID5, "
                                             "RODZAJ_DOSTEPU, FLAGA_STANU, STATUS)"),
                              QStringLiteral("(?, ?, ?, ?, 0, 0, 0, ?, '', 0)"), values, 5, 1000);
        t.commit();
    }
    state.counters["rows"] = double(f->rows.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/ZapiszUprawnienia/Bare").c_str(), bareInsert, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/ZapiszUprawnienia").c_str(), saveRights, f)
            ->Unit(benchmark::kMillisecond);
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The month's depreciation of a firm of 10,000 assets (60,000.00 at 20 %,
// linear, planned from March 2024) through AmortyzacjaMiesiacaST
// (RV_STAmortyzacja) in one transaction, beside one bare QSqlQuery UPDATE
// booking the same 10,000 rows of March. Each round starts with March
// planned again. The bar is 2 times the bare update. SQLite always;
// PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "assets/depreciation_plan.h"
#include "assets/depreciation_run.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "platform/db/connection.h"
#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const int kAssets =
    qEnvironmentVariableIsSet("QX_BENCH_ASSETS") ? qEnvironmentVariableIntValue("QX_BENCH_ASSETS") : 10000;
constexpr int kNoTimeout = 0;
const QDate kMarzec(2024, 3, 31);

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("bench_asset_depreciation.qxdb"),
                                       QStringLiteral("qx_bench_asset_depreciation"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    qx::db::Transaction t(c);
    const QString liczby =
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(kAssets);
    c.exec(QStringLiteral("insert into RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI,"
                          " LICZBA_PORZADKOWA) ")
               + liczby + QStringLiteral("select i, 1, 'Maszyna ' || i, ?, 1, i from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    c.exec(QStringLiteral("insert into RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) ") + liczby
               + QStringLiteral("select i, ?, 1, 600000000 from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    c.exec(QStringLiteral("insert into RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) ") + liczby
               + QStringLiteral("select i, ?, 200000, 10000 from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    for (int id = 1; id <= kAssets; ++id)
        qx::assets::GenerujPlanAmortyzacyjny(c, id, {}, std::nullopt);
    t.commit();
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    return f;
}

void planAgain(Fixture* f)
{
    f->db->connection(qx::db::LogicalConnection::Edit)
        .exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 4, Z_PLANU = 0 WHERE DATA_OPERACJI = ?"),
              qx::db::Params(QVariantList{kMarzec}), kNoTimeout);
}

void depreciation(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    int booked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        planAgain(f);
        state.ResumeTiming();
        qx::db::Transaction t(c);
        booked = qx::assets::AmortyzacjaMiesiacaST(c, 1, kMarzec);
        t.commit();
    }
    if (booked != kAssets) {
        std::fprintf(stderr, "booked %d rows of %d\n", booked, kAssets);
        std::exit(1);
    }
    state.counters["rows"] = double(booked);
}

void bareUpdate(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    for (auto _ : state) {
        state.PauseTiming();
        planAgain(f);
        state.ResumeTiming();
        qt.transaction();
        QSqlQuery q(qt);
        q.prepare(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 3, Z_PLANU = 1 WHERE RODZAJ = 4 AND DATA_OPERACJI = ?"));
        q.addBindValue(kMarzec);
        if (!q.exec()) {
            std::fprintf(stderr, "update: %s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
        qt.commit();
    }
    state.counters["rows"] = double(kAssets);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareUpdate").c_str(), bareUpdate, f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/RV_STAmortyzacja").c_str(), depreciation, f)
            ->Unit(benchmark::kMillisecond);
    });
}

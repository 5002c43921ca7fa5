// SPDX-License-Identifier: GPL-3.0-or-later
// Depreciation plans of 10,000 assets of a firm (60,000.00 at 20 %, linear:
// 60 instalments each) through GenerujPlanAmortyzacyjny in one
// transaction, beside one bare QSqlQuery batch inserting the same 600,000
// rows with their running values by one prepared statement. Each round
// starts with no planned rows. The plans' bar is 2 times the batch. SQLite
// always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "assets/depreciation_plan.h"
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

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("bench_asset_plans.qxdb"),
                                       QStringLiteral("qx_bench_asset_plans"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    qx::db::Transaction t(c);
    const QString liczby =
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(kAssets);
    c.exec(QStringLiteral("insert into RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI) ")
               + liczby + QStringLiteral("select i, 1, 'Maszyna ' || i, ?, 1 from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    c.exec(QStringLiteral("insert into RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) ") + liczby
               + QStringLiteral("select i, ?, 1, 600000000 from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    c.exec(QStringLiteral("insert into RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) ") + liczby
               + QStringLiteral("select i, ?, 200000, 10000 from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    t.commit();
    // The default parameters go in with the first plans, outside the rounds.
    qx::db::Transaction p(c);
    for (int id = 1; id <= kAssets; ++id)
        qx::assets::GenerujPlanAmortyzacyjny(c, id, {}, std::nullopt);
    p.commit();
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    return f;
}

void clearPlans(Fixture* f)
{
    f->db->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE RODZAJ = 4"),
                                                             {}, kNoTimeout);
}

void plans(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        state.PauseTiming();
        clearPlans(f);
        state.ResumeTiming();
        qx::db::Transaction t(c);
        for (int id = 1; id <= kAssets; ++id)
            qx::assets::GenerujPlanAmortyzacyjny(c, id, {}, std::nullopt);
        t.commit();
    }
    state.counters["rows"] = double(kAssets) * 60;
}

void bareInsert(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    QVariantList srodek, data, rodzaj, wartosc, metoda, poczatkowa, umorzenie, saldo, wspolczynnik;
    for (int id = 1; id <= kAssets; ++id)
        for (int m = 0; m < 60; ++m) {
            const QDate d = QDate(2024, 3, 1).addMonths(m);
            srodek << id;
            data << QDate(d.year(), d.month(), d.daysInMonth());
            rodzaj << 4;
            wartosc << qlonglong(-10000000);
            metoda << 1;
            poczatkowa << qlonglong(600000000);
            umorzenie << qlonglong(10000000) * (m + 1);
            saldo << qlonglong(600000000) - qlonglong(10000000) * (m + 1);
            wspolczynnik << qlonglong(10000);
        }
    for (auto _ : state) {
        state.PauseTiming();
        clearPlans(f);
        state.ResumeTiming();
        qt.transaction();
        QSqlQuery q(qt);
        q.prepare(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI,"
                                 " ID_METODY_AMORTYZACJI, WARTOSC_POCZATKOWA, WARTOSC_UMORZENIA, SALDO,"
                                 " AKTUALNY_WSPOLCZYNNIK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariantList* l : {&srodek, &data, &rodzaj, &wartosc, &metoda, &poczatkowa, &umorzenie, &saldo,
                                      &wspolczynnik})
            q.addBindValue(*l);
        if (!q.execBatch()) {
            std::fprintf(stderr, "batch: %s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
        qt.commit();
    }
    state.counters["rows"] = double(srodek.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareInsert").c_str(), bareInsert, f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/GenerujPlanAmortyzacyjny").c_str(), plans, f)
            ->Unit(benchmark::kMillisecond);
    });
}

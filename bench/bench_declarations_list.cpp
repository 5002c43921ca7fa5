// SPDX-License-Identifier: GPL-3.0-or-later
// The declarations list's first screen over 1,000,000 declarations (most of
// them one firm's, joined to their templates and signers) beside a bare
// read of the same statement's first 100 rows by period, also under a
// status filter. The database is made by the
// program's own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST
// names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "declarations/declarations_list.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kDeclarations = 1'000'000;
constexpr int kScreen = 100;
const char* const kDatabase = "qx_bench_deklaracje";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
    bool pg = false;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("deklaracje.qxdb"), QLatin1String(kDatabase));
    f->pg = engine == qx::db::Engine::PostgreSQL;
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const QString miesiac = f->pg ? QStringLiteral("date '1990-01-01' + (n.i / 50)")
                                  : QStringLiteral("date('1990-01-01', '+' || (n.i / 50) || ' days')");
    c.begin();
    c.exec(QStringLiteral("insert into RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU, POLEPRZELEWU) values "
                          "(9001, 3, 'VAT-7(14)', 'VAT-7', 'P_55'), (9002, 4, 'PIT-4R(5)', 'PIT-4R', 'P_40'), "
                          "(9003, 1, 'PIT-5', 'PIT-5', NULL)"));
    c.exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA) values (9001, 'Podpis 1'), (9002, 'Podpis 2')"));
    // Fifty a day from 1990 on; every tenth another firm's, every twentieth
    // an owner's template; the status codes go round the paper and
    // electronic ones. Written in steps with no statement time limit: a
    // million rows in one statement outlast the session's limit on a
    // durable server.
    constexpr int krok = 100'000;
    constexpr int bezLimitu = 0;
    for (int od = 1; od <= kDeclarations; od += krok) {
        const int do_ = std::min(kDeclarations, od + krok - 1);
        c.exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, NAZWA, KOMENTARZ, "
                              "WLASCIWA, DATA, STATUS_KOD, STATUS, ID_PODPISUJACEGO, SERWER_ED) "
                              "with recursive n(i) as (select %1 union all select i + 1 from n where i < %2) "
                              "select n.i, case when n.i % 10 = 0 then 4 else 3 end, "
                              "case when n.i % 20 = 0 then 9003 when n.i % 3 = 0 then 9002 else 9001 end, ")
                       .arg(od)
                       .arg(do_)
                   + miesiac + QStringLiteral(", 'Deklaracja ' || n.i, 'Uwagi ' || n.i, n.i % 2, ") + miesiac
                   + QStringLiteral(", case n.i % 5 when 0 then 0 when 1 then 800 when 2 then 901 when 3 then 903 "
                                    "else 200 end, 'stan', 9001 + n.i % 2, 'T' from n"),
               {}, bezLimitu);
    }
    c.commit();
    qx::bench::SettleTables(c, {"RV_DEKLARACJA", "RV_WZORZEC_DEKLARACJI", "RV_UZYTKOWNIK"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// The list's own statement with its joins, the firm as a literal, read
// through the driver: what the engine costs without the list's model.
void bareSelect(benchmark::State& state, Fixture* f, const char* warunek)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    QString filtr = qx::declarations::FiltrGlownyListyDeklaracji(true, false);
    filtr.replace(QStringLiteral(":udzialowiec"), QStringLiteral("3"));
    const QString sql = qx::declarations::ZrodloListyDeklaracji(false) + qx::declarations::ZlaczenieListyDeklaracji
                        + QStringLiteral(" where ") + filtr + QLatin1String(warunek)
                        + QStringLiteral(" order by MIESIAC_ROK, p.ID limit 100");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

// What the firm's list window does when it opens: its statement, the first
// page by period (under the status filter when asked) and the display text
// of every cell of it.
void firstScreen(benchmark::State& state, Fixture* f, bool status)
{
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        ds.SqlSource = qx::declarations::ZrodloListyDeklaracji(false);
        ds.SqlMainJoin = qx::declarations::ZlaczenieListyDeklaracji;
        ds.SqlMainFilter = qx::declarations::FiltrGlownyListyDeklaracji(true, false);
        ds.Parameters = {{QStringLiteral("udzialowiec"), 3}};
        ds.SqlOrder = QStringLiteral("MIESIAC_ROK");
        ds.SqlMainID = QStringLiteral("p.ID");
        if (status)
            ds.UstawFiltr(QStringLiteral("(COALESCE(Status_KOD,0) = :w_1)"), {}, {{QStringLiteral("w_1"), 901}});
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
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f, "");
        benchmark::RegisterBenchmark((name + "/DeclarationsFirstScreen").c_str(), firstScreen, f, false);
        benchmark::RegisterBenchmark((name + "/StatusBareSelectLimit100").c_str(), bareSelect, f,
                                     " and COALESCE(STATUS_KOD,0) = 901");
        benchmark::RegisterBenchmark((name + "/DeclarationsFirstScreenStatus").c_str(), firstScreen, f, true);
    });
}

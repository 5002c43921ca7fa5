// SPDX-License-Identifier: GPL-3.0-or-later
// The e-declarations list's first screen over 100,000 declarations of an
// e-declaration template, each with 20 KB of XML (read in the window's
// shown columns, and in all of them as before), beside a bare "select ...
// limit 100" of RV_DEKLARACJA's shown columns on the same engine. Each
// declaration has six messages, which the list counts by kind. The
// database is made by the program's own schema. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "declarations/edeclaration_list.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kDeclarations = 100'000;
constexpr int kScreen = 100;
const char* const kDatabase = "qx_bench_edeklaracje";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("edeklaracje.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    if (engine == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("set synchronous_commit = on"));
    c.begin();
    c.exec(QStringLiteral("delete from RV_WZORZEC_DEKLARACJI"));
    c.exec(QStringLiteral("insert into RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, CZYEDEKLARACJA) values (60, 3, "
                          "'VAT-7(14)', 1), (61, 1, 'PIT-5', 0)"));
    const QString xml = QStringLiteral("<Deklaracja>") + QString(20 * 1024, u'x') + QStringLiteral("</Deklaracja>");
    for (int i = 1; i <= kDeclarations; ++i)
        c.exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_WZORCA, ID_UDZIALOWCA, UDZIALOWIECFIRMA, MIESIAC_ROK, "
                              "NAZWA, PODATNIK, WLASCIWA, STATUS_KOD, STATUS, SERWER_ED, E_DEKLARACJA) values "
                              "(?, ?, ?, 1, ?, 'Deklaracja', ?, 1, 901, 'Gotowa do podpisania', 'P', ?)"),
               qx::db::Params(QVariantList{i, i % 10 == 0 ? 61 : 60, 1 + i % 500, QDate(2010 + i % 15, 1 + i % 12, 1),
                                           QStringLiteral("Podatnik %1").arg((i * 7919) % kDeclarations, 6, 10,
                                                                             QLatin1Char('0')),
                                           xml}));
    // A saved declaration keeps its check's messages: six here, of every kind.
    c.exec(QStringLiteral("insert into RV_D_KOMUNIKATY (IDDeklaracji, Typ, Zrodlo, Nazwa, Tekst) select d.ID, k.TYP, "
                          "'Kontrola', k.NAZWA, 'Komunikat kontroli deklaracji' from RV_DEKLARACJA d cross join "
                          "(select 'I' as TYP, 'K1' as NAZWA union all select 'I', 'K2' union all select 'W', 'K3' "
                          "union all select 'W', 'K4' union all select 'E', 'K5' union all select 'V', 'K6') k"));
    c.commit();
    // Each message's count grown rewrote its declaration's row, XML and all,
    // elsewhere in the file: compacted, both reads meet the rows in storage
    // order as a database written once has them, and on SQLite read the
    // file itself, not pages of a 2 GB write-ahead log.
    const bool sqlite = engine == qx::db::Engine::SQLite;
    c.exec(sqlite ? QStringLiteral("vacuum") : QStringLiteral("vacuum full RV_DEKLARACJA"), {}, 0);
    qx::bench::SettleTables(c, {"RV_DEKLARACJA", "RV_WZORZEC_DEKLARACJI", "RV_D_KOMUNIKATY"});
    if (sqlite)
        c.exec(QStringLiteral("pragma wal_checkpoint(truncate)"), {}, 0);
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

const QString kBareSelect = QStringLiteral("select ID, PODATNIK, MIESIAC_ROK, DATA_DO, NAZWA, DATA, WLASCIWA, STATUS, "
                                           "SERWER_ED, DATAPLANOWEGOWYSLANIA, DATAWYSLANIA from RV_DEKLARACJA limit 100");

// The bare select read as the list reads: through the layer's connection,
// every value as text.
void bareSelect(benchmark::State& state, Fixture* f)
{
    qx::db::Connection& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(c, kBareSelect, {}, kScreen));
}

// The bare select of what the window shows of RV_DEKLARACJA itself: its 15
// shown columns (the template's name and the message counts are the
// declaration's own since they moved into it) and the key, read the same
// way. Of the 17 shown only the signer's login and name come from
// elsewhere. The figures' reference (the last "Bare..." by name); the
// eleven columns above were the table's shown ones before.
void shownColumnsSelect(benchmark::State& state, Fixture* f)
{
    qx::db::Connection& c = f->db->connection(qx::db::LogicalConnection::Browse);
    const QString sql = QStringLiteral(
        "select ID, PODATNIK, MIESIAC_ROK, DATA_DO, WZORZEC_LISTY, NAZWA, DATA, WLASCIWA, STATUS, KOMUNIKATY_I, "
        "KOMUNIKATY_W, KOMUNIKATY_E, KOMUNIKATY_V, SERWER_ED, DATAPLANOWEGOWYSLANIA, DATAWYSLANIA from RV_DEKLARACJA "
        "limit 100");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(c, sql, {}, kScreen));
}

// The same through Qt's driver on the same handle, as the bare select was
// read before SQLite queries were stepped by the layer itself.
void qtDriverSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, kBareSelect));
}

// The list's page ordered by the template's name through the join, as the
// list ordered before the declaration kept the name, read bare: what an
// order no index serves costs the engine.
void orderedPage(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select d.ID, d.PODATNIK, d.MIESIAC_ROK, d.DATA_DO, w.NAZWA, d.NAZWA, d.DATA, "
                               "d.WLASCIWA, d.STATUS, d.SERWER_ED, d.DATAPLANOWEGOWYSLANIA, d.DATAWYSLANIA from "
                               "RV_DEKLARACJA d join RV_WZORZEC_DEKLARACJI w on w.ID = d.ID_WZORCA where "
                               "w.CZYEDEKLARACJA = 1 order by d.PODATNIK, w.NAZWA, d.ID limit 100")));
}

void setUpList(qx::TQXADODataSet& ds, Fixture* f)
{
    ds.Connection = &f->browse;
    ds.SqlSource = qx::declarations::ZrodloListyEDeklaracji();
    ds.SqlMainID = QStringLiteral("id");
    ds.SqlOrder = QStringLiteral("Podatnik, Wzorzec");
}

// What the list window does when it opens: its query over the view, the
// first page by taxpayer and template, the display text of every cell of
// the 17 columns it shows, dates and numbers as it shows them.
void firstScreen(benchmark::State& state, Fixture* f)
{
    qx::bench::OpenFirstScreen(state, [f](qx::TQXADODataSet& ds) { setUpList(ds, f); }, kScreen,
                               qx::declarations::KolumnyOknaEDeklaracji(),
                               qx::declarations::OpiszModelListyEDeklaracji);
}

// Every one of the 36 columns read, none described: the figure before the
// screen read what the window shows.
void firstScreenAllColumns(benchmark::State& state, Fixture* f)
{
    qx::bench::OpenFirstScreen(state, [f](qx::TQXADODataSet& ds) { setUpList(ds, f); }, kScreen);
}

// The window's first screen read again from the open list (a repaint).
void heldScreen(benchmark::State& state, Fixture* f)
{
    qx::bench::ReadHeldScreen(state, [f](qx::TQXADODataSet& ds) { setUpList(ds, f); }, kScreen,
                              qx::declarations::KolumnyOknaEDeklaracji(),
                              qx::declarations::OpiszModelListyEDeklaracji);
}

// The model's own first-page statement run bare: what of the first screen
// is the statement's (the window's 17 columns, the message counts among
// them, and the key; the others NULL).
void pageStatement(benchmark::State& state, Fixture* f)
{
    qx::TQXADODataSet ds;
    setUpList(ds, f);
    qx::bench::RunFirstPageStatement(state, ds, f->db->connection(qx::db::LogicalConnection::Browse), kScreen,
                                     qx::declarations::OpiszModelListyEDeklaracji);
}

// The same statement reading all 36 columns, as pages read before they
// read the shown columns only.
void pageStatementAllColumns(benchmark::State& state, Fixture* f)
{
    qx::TQXADODataSet ds;
    setUpList(ds, f);
    qx::bench::RunFirstPageStatement(state, ds, f->db->connection(qx::db::LogicalConnection::Browse), kScreen);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/QtDriverSelectLimit100").c_str(), qtDriverSelect, f);
        benchmark::RegisterBenchmark((name + "/BareSelectShownColumnsLimit100").c_str(), shownColumnsSelect, f);
        benchmark::RegisterBenchmark((name + "/EDeclarationsListFirstScreen").c_str(), firstScreen, f);
        benchmark::RegisterBenchmark((name + "/EDeclarationsListFirstScreenAllColumns").c_str(), firstScreenAllColumns,
                                     f);
        benchmark::RegisterBenchmark((name + "/EDeclarationsListHeldScreen").c_str(), heldScreen, f);
        benchmark::RegisterBenchmark((name + "/OrderedPageOfTheList").c_str(), orderedPage, f);
        benchmark::RegisterBenchmark((name + "/ListPageStatementBare").c_str(), pageStatement, f);
        benchmark::RegisterBenchmark((name + "/ListPageStatementBareAllColumns").c_str(), pageStatementAllColumns, f);
    });
}

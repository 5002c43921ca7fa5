// SPDX-License-Identifier: GPL-3.0-or-later
// The statement items list (type 95) over 1,000,000 statement invoices of
// 100,000 statements of 50 firms (every tenth statement buffered): its
// first screen beside the bare run of the list's own first-page statement
// (the same rows, columns, order and filter, its values bound alike), on
// the same engine. The database is made by the program's own schema.
// SQLite always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "vat/statements/statement_items.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kInvoices = 1'000'000;
constexpr int kPerStatement = 10;
constexpr int kFirms = 50;
constexpr int kScreen = 30;
constexpr int kFirm = 7;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("zestawienia.qxdb"),
                                       QStringLiteral("qx_bench_zestawienia"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const bool sqlite = engine == qx::db::Engine::SQLite;
    const QString data = sqlite ? QStringLiteral("date('2024-01-01', '+' || (i % 365) || ' days')")
                                : QStringLiteral("DATE '2024-01-01' + (i % 365)");
    c.begin();
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, ZEST_SPRZED, "
                          "NR_ZAPISU_KSIEGI) "
                          "SELECT i, CASE WHEN i % 10 = 0 THEN -1 ELSE 1 END * (i % %2 + 1), %3, 'ZS/' || i, 1, 1, i "
                          "FROM n")
               .arg(kInvoices / kPerStatement)
               .arg(kFirms)
               .arg(data),
           {}, 0);
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
                          "INSERT INTO RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU, KONTRAHENT_NIP, N23, V23, NZW) "
                          "SELECT i / %2 + 1, (i / %2 + 1) % %3 + 1, 'FV/' || i, '5260000000', 1000000, 230000, "
                          "i % 7 * 10000 FROM n")
               .arg(kInvoices)
               .arg(kPerStatement)
               .arg(kFirms),
           {}, 0);
    c.commit();
    c.exec(sqlite ? QStringLiteral("analyze") : QStringLiteral("analyze RV_ZAPIS"), {}, 0);
    if (!sqlite)
        c.exec(QStringLiteral("analyze RV_FAKTURY"), {}, 0);
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// The list as its window opens it.
void listOf(qx::TQXADODataSet& ds)
{
    ds.SqlSource = qx::vat::ZrodloPozycjiZestawienia();
    ds.SqlMainFilter = qx::vat::FiltrPozycjiZestawienia();
    ds.SqlMainID = QStringLiteral("ID");
    ds.SqlOrder = QString::fromLatin1(qx::vat::PorzadekPozycjiZestawienia);
    ds.Parameters = qx::vat::ParametryPozycjiZestawienia(kFirm);
}

// The list's own first-page statement with its values, beside the list.
void bareSelect(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds);
    qx::bench::RunFirstPageStatement(state, ds, f->db->connection(qx::db::LogicalConnection::Browse), kScreen);
}

void firstScreen(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::bench::OpenFirstScreen(state, listOf, kScreen);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareListFirstScreen").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/StatementItemsFirstScreen").c_str(), firstScreen, f);
    });
}

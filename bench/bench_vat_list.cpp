// SPDX-License-Identifier: GPL-3.0-or-later
// A VAT register's entries list (type 102) in a book of 1,000,000 entries of
// 50 firms with two registers each: its first screen beside the bare run of
// the list's own first-page statement (the same rows, columns, order and
// filter, its values bound alike), on the same engine. The
// database is made by the program's own schema. SQLite always; PostgreSQL
// too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "vat/list/register_entries.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 1'000'000;
constexpr int kFirms = 50;
constexpr int kScreen = 30;
constexpr int kFirm = 7;
// The firm's sales register: firm × 10 + 1 (its purchases are + 2).
constexpr int kRegister = kFirm * 10 + 1;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::TDataM> dm;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("rejestr_vat.qxdb"),
                                       QStringLiteral("qx_bench_rejestr_vat"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const bool sqlite = engine == qx::db::Engine::SQLite;
    const QString data = sqlite ? QStringLiteral("date('2024-01-01', '+' || (i % 365) || ' days')")
                                : QStringLiteral("DATE '2024-01-01' + (i % 365)");
    c.begin();
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i <= %1) "
                          "INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                          "TRYB_ODLICZENIA, PRZENIESIENIE_ZAPISU, MARZA) "
                          "SELECT i * 10 + 1, i, 'Sprzedaż', 1, 3, 0, 1, 0 FROM n UNION ALL "
                          "SELECT i * 10 + 2, i, 'Zakupy', 2, 3, 7, 6, 0 FROM n")
               .arg(kFirms),
           {}, 0);
    // Every tenth entry is buffered (a negative firm).
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, WARTOSC, POZOSTALO, "
                          "KWOTA_ZAPISU, WARTOSC_NETTO, WARTOSC_VAT, N23, V23, ID_KONTRAHENTA, TYP_KONTRAHENTA, "
                          "KONTRAHENT_NAZWA, KONTRAHENT_NIP, DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, "
                          "MIESIAC_ODLICZENIA_VAT, KOLUMNA, ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU) "
                          "SELECT i, CASE WHEN i % 10 = 0 THEN -1 ELSE 1 END * (i % %2 + 1), %3, 'FV/' || i, "
                          "1 + i % 2, 1230000, 1230000, 1000000, 1000000, 230000, 1000000, 230000, i % 997, 'K', "
                          "'Kontrahent ' || (i % 997), '5260000000', %3, %3, %3, 7, (i % %2 + 1) * 10 + 1 + (i / %2) % 2, "
                          "i / %2 FROM n")
               .arg(kEntries)
               .arg(kFirms)
               .arg(data),
           {}, 0);
    c.commit();
    c.exec(sqlite ? QStringLiteral("analyze") : QStringLiteral("analyze RV_ZAPIS"), {}, 0);
    f->dm = std::make_unique<qx::TDataM>();
    f->dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// The list as its window opens it.
void listOf(qx::TQXADODataSet& ds, const qx::vat::TFiltrGlowny& filtr, const QString& zrodlo)
{
    ds.SqlSource = zrodlo;
    ds.SqlMainFilter = filtr.Sql;
    ds.SqlMainID = QStringLiteral("ID");
    ds.SqlOrder = qx::vat::PorzadekRejestru;
    ds.Parameters = filtr.Parametry;
}

// The list's own first-page statement with its values, beside the list.
void bareSelect(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    qx::TQXADODataSet ds;
    listOf(ds, qx::vat::FiltrGlownyRejestru(kFirm, kRegister),
           qx::vat::ZrodloRejestru(qx::vat::KolumnyRejestru(1, false)));
    qx::BrowseModel m(ds);
    m.Open();
    const auto [sql, params] = qx::bench::FirstPageStatement(m);
    qx::db::Connection& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::BareFirstScreen(c, sql, params, kScreen));
}

void firstScreen(benchmark::State& state, Fixture* f)
{
    qx::DataM = f->dm.get();
    const qx::vat::TFiltrGlowny filtr = qx::vat::FiltrGlownyRejestru(kFirm, kRegister);
    const QString zrodlo = qx::vat::ZrodloRejestru(qx::vat::KolumnyRejestru(1, false));
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        listOf(ds, filtr, zrodlo);
        qx::BrowseModel m(ds);
        m.Open();
        benchmark::DoNotOptimize(qx::bench::ReadScreen(m, kScreen));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareListFirstScreen").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/VatRegisterListFirstScreen").c_str(), firstScreen, f);
    });
}

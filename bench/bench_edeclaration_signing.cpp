// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the declarations to sign among 1,000,000 (most of them one
// firm's): the signing's own selection over the firm's declarations list as
// the list hands it, beside a bare select of the same rows. The database is
// made by the program's own schema. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "core/data/connection.h"
#include "core/session/session_records.h"
#include "declarations/declarations_list.h"
#include "declarations/edeclaration_signing.h"
#include "declarations_ui/edeclarations_list.h"
#include "framework/grid/dataset.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kDeclarations = 1'000'000;
constexpr int kSigner = 9002;
const char* const kDatabase = "qx_bench_podpisywanie";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
    qx::declarations::TZapytanieListy lista;
};

// The firm's declarations list as its window opens it, handed on as the
// signing receives it.
qx::declarations::TZapytanieListy firmList(qx::TConnection& browse)
{
    qx::TQXADODataSet ds;
    ds.Connection = &browse;
    ds.SqlSource = qx::declarations::ZrodloListyDeklaracji(false);
    ds.SqlMainJoin = qx::declarations::ZlaczenieListyDeklaracji;
    ds.SqlMainFilter = qx::declarations::FiltrGlownyListyDeklaracji(true, false);
    ds.Parameters = {{QStringLiteral("udzialowiec"), 3}};
    ds.SqlOrder = QStringLiteral("MIESIAC_ROK");
    ds.SqlMainID = QStringLiteral("p.ID");
    return qx::declarations_ui::ZapytanieListy(ds);
}

const QString kBare = QStringLiteral(
    "select d.ID, d.E_DEKLARACJA from RV_DEKLARACJA d join RV_WZORZEC_DEKLARACJI w on w.ID = d.ID_WZORCA "
    "where d.ID_UDZIALOWCA = 3 and w.TYP in (3, 4) and d.STATUS_KOD = 901 and d.WLASCIWA = 1 "
    "and COALESCE(d.ID_PODPISUJACEGO, 0) = 9002");

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("podpisywanie.qxdb"), QLatin1String(kDatabase));
    const bool pg = engine == qx::db::Engine::PostgreSQL;
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const QString miesiac = pg ? QStringLiteral("date '1990-01-01' + (n.i / 50)")
                               : QStringLiteral("date('1990-01-01', '+' || (n.i / 50) || ' days')");
    c.begin();
    c.exec(QStringLiteral("insert into RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA, NAZWA_TYPU, CZYEDEKLARACJA) values "
                          "(9001, 3, 'VAT-7(14)', 'VAT-7', 1), (9002, 4, 'PIT-4R(5)', 'PIT-4R', 1), "
                          "(9003, 1, 'PIT-5', 'PIT-5', 1)"));
    c.exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA) values (9001, 'Podpis 1'), (9002, 'Podpis 2')"));
    // Fifty a day from 1990 on; every tenth another firm's, every twentieth
    // an owner's template; the status codes go round the paper and
    // electronic ones, half of them proper, the signers alternating; each
    // with a small XML. The firm's 901s of signer 9002: one in ten.
    c.exec(QStringLiteral("insert into RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, NAZWA, WLASCIWA, "
                          "DATA, STATUS_KOD, STATUS, ID_PODPISUJACEGO, SERWER_ED, E_DEKLARACJA) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                          "select n.i, case when n.i % 10 = 0 then 4 else 3 end, "
                          "case when n.i % 20 = 0 then 9003 when n.i % 3 = 0 then 9002 else 9001 end, ")
               .arg(kDeclarations)
           + miesiac + QStringLiteral(", 'Deklaracja ' || n.i, n.i % 2, ") + miesiac
           + QStringLiteral(", case n.i % 5 when 0 then 0 when 1 then 800 when 2 then 901 when 3 then 903 "
                            "else 200 end, "
                            "'stan', 9001 + n.i % 2, 'P', '<Deklaracja><Naglowek><KodFormularza>VAT-7</KodFormularza>"
                            "</Naglowek><Pozycje><P_10>' || n.i || '</P_10></Pozycje></Deklaracja>' from n"));
    c.commit();
    qx::bench::SettleTables(c, {"RV_DEKLARACJA", "RV_WZORZEC_DEKLARACJI", "RV_UZYTKOWNIK"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    f->lista = firmList(f->browse);
    qx::AktualnyUzytkownik.Id = kSigner;
    // Both sides must choose the same rows, or the ratio means nothing.
    const auto program = qx::declarations::WybierzDoPodpisu(c, f->lista);
    auto bare = c.exec(QStringLiteral("select count(*) from (") + kBare + QStringLiteral(") b"));
    if (program.size() != bare.value(0).toInt() || program.isEmpty()) {
        std::fprintf(stderr, "the program chose %lld rows, the bare select %d\n",
                     static_cast<long long>(program.size()), bare.value(0).toInt());
        std::exit(1);
    }
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, kBare));
}

// What signing does before it writes a file: its selection of the list's
// proper 901 declarations of the signing user, with their XML.
void chooseToSign(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::declarations::WybierzDoPodpisu(c, f->lista));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectToSign").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/ChooseToSign").c_str(), chooseToSign, f);
    });
}

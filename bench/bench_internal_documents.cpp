// SPDX-License-Identifier: GPL-3.0-or-later
// The internal documents list's first screen over 1,000,000 documents of one
// firm (by date, with their sources) beside a bare "select ... where
// ID_FIRMY = 3 order by DATA limit 100" of the table; and the car-cost
// settlement of a vehicle with 100,000 trips in the year beside the raw
// aggregate of the same trips, rates and costs. The database is made by the
// program's own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST
// names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "vehicles/internal_documents.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kDocuments = 1'000'000;
constexpr int kTrips = 100'000;
constexpr int kScreen = 100;
const char* const kDatabase = "qx_bench_dowody_wewnetrzne";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
    bool pg = false;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("dowody.qxdb"), QLatin1String(kDatabase));
    f->pg = engine == qx::db::Engine::PostgreSQL;
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const auto dzien = [f = f.get()](const char* start, const char* dzielnik) {
        return f->pg ? QStringLiteral("date '%1' + (n.i / %2)").arg(QLatin1String(start), QLatin1String(dzielnik))
                     : QStringLiteral("date('%1', '+' || (n.i / %2) || ' days')")
                           .arg(QLatin1String(start), QLatin1String(dzielnik));
    };
    c.begin();
    // Ten documents a day from 2000 on, every seventh of a second firm,
    // among the built-in sources.
    c.exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_ZRODLA, DATA, NUMER, NAZWA, "
                          "KONTRAHENT_NAZWA, KWOTA, ZAKSIEGOWANY, OPIS1, OPIS2, RODZAJ) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                          "select n.i, case when n.i % 7 = 0 then 4 else 3 end, 1 + n.i % 6, ")
               .arg(kDocuments)
           + dzien("2000-01-01", "10")
           + QStringLiteral(", 'DW ' || n.i, 'Dowód wewnętrzny', 'Kontrahent ' || (1 + n.i % 500), 10000 * (1 + n.i % 1000), "
                            "n.i % 2, 'Opis ' || n.i, '', 2 from n"));
    // The vehicle's year: 100,000 trips over 2024, its rates and costs.
    c.exec(QStringLiteral("insert into RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, POJEMNOSC_SILNIKA) "
                          "values (1, 3, 'Fiat', 'WA 1', 1200)"));
    c.exec(QStringLiteral("insert into RV_STAWKA_ZA_KILOMETR (DATA, STAWKA1, STAWKA2, CENA_ZA_LITR) values "
                          "('2023-01-01', 5000, 8000, 60000), ('2024-06-01', 5500, 8500, 62000)"));
    c.exec(QStringLiteral("insert into RV_PRZEJAZD (ID_SAMOCHODU, DATA, TRASA, CEL, KM) "
                          "with recursive n(i) as (select 0 union all select i + 1 from n where i < %1) "
                          "select 1, ")
               .arg(kTrips - 1)
           + dzien("2024-01-01", "274")
           + QStringLiteral(", 'Trasa', 'Cel', 1 + n.i % 90 from n"));
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, ID_SAMOCHODU, KWOTA_ZAPISU) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) "
                          "select 5000000 + n.i, 3, ")
           + dzien("2024-01-01", "3") + QStringLiteral(", 1, 1000000 from n"));
    c.commit();
    qx::bench::SettleTables(c, {"RV_DOWOD_WEWNETRZNY", "RV_PRZEJAZD", "RV_ZAPIS"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(
            qt, QStringLiteral("select ID, DATA, NAZWA, NUMER, KONTRAHENT_NAZWA, KWOTA, ZAKSIEGOWANY, ID_ZRODLA, OPIS1, "
                               "OPIS2 from RV_DOWOD_WEWNETRZNY where ID_FIRMY = 3 order by DATA limit 100")));
}

// What the list window does when it opens: its statement for the firm, the
// first page by date and the display text of every cell of it.
void firstScreen(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        ds.SqlSource = qx::vehicles::ZrodloListyDowodow();
        ds.SqlMainJoin = qx::vehicles::ZlaczenieListyDowodow();
        ds.SqlMainFilter = qx::vehicles::FiltrListyDowodow();
        ds.Parameters = {{QStringLiteral("firmaDowodow"), 3}};
        ds.SqlOrder = QStringLiteral("rv_dowod_wewnetrzny.data");
        ds.SqlMainID = QStringLiteral("rv_dowod_wewnetrzny.id");
        qx::BrowseModel m(ds);
        m.Open();
        qx::bench::ReadFirstScreen(state, m, kScreen);
    }
}

void settlement(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state) {
        int wierszy = 0;
        for (auto r = c.exec(QStringLiteral("exec RV_RozliczenieKosztowSamochodow :v, :d"),
                             QVariantMap{{QStringLiteral("v"), 1}, {QStringLiteral("d"), QDate(2024, 12, 1)}});
             !r.eof(); r.next())
            ++wierszy;
        benchmark::DoNotOptimize(wierszy);
    }
}

// The same sums by month in one statement: each trip at the newest rate
// dated on or before it, and the vehicle's costs.
void rawAggregate(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    const QString miesiac = f->pg ? QStringLiteral("extract(month from %1)") : QStringLiteral("strftime('%m', %1)");
    const QString sql =
        QStringLiteral("select ") + miesiac.arg(QStringLiteral("p.DATA"))
        + QStringLiteral(", sum(p.KM * (select s.STAWKA2 from RV_STAWKA_ZA_KILOMETR s where s.DATA <= p.DATA "
                         "order by s.DATA desc limit 1)) from RV_PRZEJAZD p where p.ID_SAMOCHODU = 1 and p.DATA "
                         "between '2024-01-01' and '2024-12-31' group by 1 union all select ")
        + miesiac.arg(QStringLiteral("z.DATA_ZAPISU"))
        + QStringLiteral(", sum(z.KWOTA_ZAPISU) from RV_ZAPIS z where z.ID_SAMOCHODU = 1 and z.ID_FIRMY = 3 and "
                         "z.DATA_ZAPISU between '2024-01-01' and '2024-12-31' group by 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/InternalDocumentsFirstScreen").c_str(), firstScreen, f);
        benchmark::RegisterBenchmark((name + "/RawSettlementAggregate").c_str(), rawAggregate, f);
        benchmark::RegisterBenchmark((name + "/CarCostSettlement").c_str(), settlement, f);
    });
}

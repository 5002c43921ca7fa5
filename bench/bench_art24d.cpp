// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d write-off rows of one firm-month (RV_CzySaZapisyDoWyksiegowania
// mode 2) over 1,000,000 cost entries of 50 firms with their settlements by
// financial documents, beside one bare query grouping the firm's
// settlements by entry up to the day. The database is made by the
// program's own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST
// names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 1'000'000;
constexpr int kFirms = 50;
const char* const kDatabase = "qx_bench_art24d";
const QDate kDay(2014, 6, 30);
constexpr int kFirm = 17;
// The fixture's million-row statements outlast a loaded machine's 30 s.
constexpr int kNoTimeout = 0;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

// A day number from 2013-01-01 as the engine's date expression.
QString dzien(qx::db::Engine engine, const QString& dni)
{
    if (engine == qx::db::Engine::SQLite)
        return QStringLiteral("date('2013-01-01', '+' || (%1) || ' days')").arg(dni);
    return QStringLiteral("(DATE '2013-01-01' + CAST(%1 AS INTEGER))").arg(dni);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("art24d.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    for (int i = 1; i <= kFirms; ++i) {
        c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) values (?, ?, 1)"),
               qx::db::Params(QVariantList{i, QStringLiteral("Firma %1").arg(i)}));
        c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (?, ?, 2010, 1)"),
               qx::db::Params(QVariantList{i, i}));
    }
    const QString liczby = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ")
                               .arg(kEntries);
    // Two years of entries, one in ten a sale; payment terms of 0-89 days.
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_PLATNOSCI, NR_DOKUMENTU, KIERUNEK, "
                          "KOLUMNA, WARTOSC, WARTOSC_KOLUMNY1, KWOTA_ZAPISU) ")
           + liczby
           + QStringLiteral("select i, 1 + i % %1, %2, %3, 'FV/' || i, case when i % 10 = 0 then 1 else 2 end, "
                            "case when i % 10 = 0 then 7 else 10 end, 1000000 + (i % 997) * 10000, "
                            "800000 + (i % 997) * 8000, 800000 + (i % 997) * 8000 from n")
                 .arg(kFirms)
                 .arg(dzien(engine, QStringLiteral("(i / %1) % 730").arg(kFirms)),
                      dzien(engine, QStringLiteral("(i / %1) % 730 + i % 90").arg(kFirms))),
           {}, kNoTimeout);
    // Two entries of three are paid, in full or by half, 0-119 days after.
    c.exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA, ID_TYPU, KWOTA) ")
           + liczby
           + QStringLiteral("select i, 1 + i % %1, %2, 1, case when i % 3 = 0 then 1000000 + (i % 997) * 10000 "
                            "else 500000 + (i % 997) * 5000 end from n where i % 3 <> 2")
                 .arg(kFirms)
                 .arg(dzien(engine, QStringLiteral("(i / %1) % 730 + i % 120").arg(kFirms))),
           {}, kNoTimeout);
    c.exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                          "select ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_DOKUMENTU_FINANSOWEGO, "
                          "KWOTA, 0 from RV_DOKUMENT_FINANSOWY"),
           {}, kNoTimeout);
    c.commit();
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    return f;
}

const QString kBare = QStringLiteral(
    "select r.ID_ZAPISU, sum(r.KWOTA) from RV_ROZRACHUNEK r join RV_DOKUMENT_FINANSOWY d "
    "on d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO where d.ID_FIRMY = ? and d.DATA <= ? "
    "and coalesce(r.MP90, 0) = 0 group by r.ID_ZAPISU");

qint64 czytaj(qx::db::Result r)
{
    qint64 n = 0;
    for (; !r.eof(); r.next())
        n += r.value(0).toLongLong() + r.value(r.columnCount() - 1).toLongLong();
    return n;
}

void bareGrouping(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state)
        benchmark::DoNotOptimize(czytaj(c.exec(kBare, qx::db::Params(QVariantList{kFirm, kDay}))));
}

void writeOffRows(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    qint64 wierszy = 0;
    for (auto _ : state) {
        auto r = c.exec(QStringLiteral("exec RV_CzySaZapisyDoWyksiegowania ?, ?, 2"),
                        qx::db::Params(QVariantList{kFirm, kDay}));
        wierszy = 0;
        for (; !r.eof(); r.next())
            ++wierszy;
        benchmark::DoNotOptimize(wierszy);
    }
    if (wierszy == 0)
        state.SkipWithError("no write-off rows");
    state.counters["rows"] = double(wierszy);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSettlementsGrouped").c_str(), bareGrouping, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/WriteOffRowsOfAFirmMonth").c_str(), writeOffRows, f)
            ->Unit(benchmark::kMillisecond);
    });
}

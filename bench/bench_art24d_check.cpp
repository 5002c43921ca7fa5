// SPDX-License-Identifier: GPL-3.0-or-later
// RV_ListaBlednych24dPDOF for all firms over a book of 1,000,000 cost
// entries of 50 firms with 5,000 art. 24d correction documents, their items
// and consequence entries (a share of each discrepancy kind among them),
// beside the bare joins that find the same rows, a statement per kind.
// The database is made by the program's own schema. SQLite always;
// PostgreSQL too when QX_TEST_PG_HOST names a server.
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
constexpr int kDocuments = 5'000;
const char* const kDatabase = "qx_bench_art24d_check";
const QDate kDay(2014, 12, 31);
constexpr int kNoTimeout = 0;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

QString dzien(qx::db::Engine engine, const QString& dni)
{
    if (engine == qx::db::Engine::SQLite)
        return QStringLiteral("date('2013-01-01', '+' || (%1) || ' days')").arg(dni);
    return QStringLiteral("(DATE '2013-01-01' + CAST(%1 AS INTEGER))").arg(dni);
}

QString liczby(int ile)
{
    return QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(ile);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("art24d_check.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    for (int i = 1; i <= kFirms; ++i)
        c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) values (?, ?, 1)"),
               qx::db::Params(QVariantList{i, QStringLiteral("Firma %1").arg(i)}));
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, KOLUMNA, WARTOSC, "
                          "WARTOSC_KOLUMNY1, KWOTA_ZAPISU) ")
               + liczby(kEntries)
               + QStringLiteral("select i, 1 + i % %1, %2, 'FV/' || i, 2, 10, 1000000, 1000000, 1000000 from n")
                     .arg(kFirms)
                     .arg(dzien(engine, QStringLiteral("(i / %1) % 730").arg(kFirms))),
           {}, kNoTimeout);
    // Documents of source 10, one in ten not booked; each item names an
    // entry of its firm, one document in 25 also a missing one.
    c.exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, KWOTA, ZAKSIEGOWANY) ")
               + liczby(kDocuments)
               + QStringLiteral("select i, 1 + i % %1, 'KK ' || i, %2, 10, case when i % 25 = 0 then -150000 "
                                "else -100000 end, case when i % 10 = 0 then 0 else 1 end from n")
                     .arg(kFirms)
                     .arg(dzien(engine, QStringLiteral("i % 730"))),
           {}, kNoTimeout);
    c.exec(QStringLiteral("insert into RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) ")
               + liczby(kDocuments)
               + QStringLiteral("select 2 * i, i, 'dok', -100000, i * 100 + i % %1 - (i * 100) % %1 from n").arg(kFirms),
           {}, kNoTimeout);
    c.exec(QStringLiteral("insert into RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) ")
               + liczby(kDocuments)
               + QStringLiteral("select 2 * i + 1, i, 'dok', -50000, 5000000 + i from n where i % 25 = 0"),
           {}, kNoTimeout);
    // A consequence entry per document; some name none or a missing one,
    // some wait in the buffer, some differ in amount.
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, IDDWROZLICZAJACEGO, KIERUNEK, "
                          "STATUS, KOLUMNA, WARTOSC, WARTOSC_KOLUMNY1, KWOTA_ZAPISU) ")
               + liczby(kDocuments)
               + QStringLiteral("select 2000000 + i, case when i % 101 = 0 then -(1 + i % %1) else 1 + i % %1 end, %2, "
                                "'KK/Z' || i, case when i % 50 = 1 then 0 when i % 97 = 0 then 9000000 + i else i end, "
                                "2, 17, 10, -100000, -100000, case when i % 33 = 0 then -90000 when i % 25 = 0 "
                                "then -150000 else -100000 end from n")
                     .arg(kFirms)
                     .arg(dzien(engine, QStringLiteral("i % 730"))),
           {}, kNoTimeout);
    c.commit();
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    return f;
}

// The kinds' joins, one statement each, read one after the other: no firm
// rows, no order.
const QString kWyks = QStringLiteral(" from RV_ZAPIS z where (coalesce(z.STATUS, 0) / 16) % 2 = 1"
                                     " and z.DATA_ZAPISU <= :d");
const QString kDowod = QStringLiteral(" and exists (select 1 from RV_DOWOD_WEWNETRZNY dw where dw.ID = z.IDDWROZLICZAJACEGO"
                                      " and %1)");
const QString kDowody24d = QStringLiteral(" where dw.DATA <= :d and dw.ID_ZRODLA in (select zr.ID from RV_ZRODLO_DW zr"
                                          " where zr.Typ in (10, 11))");
const QString kBrakZapisu = QStringLiteral("p.ID_ZAPISU > 0 and not exists (select 1 from RV_ZAPIS x where x.ID = p.ID_ZAPISU)");
const QStringList kBare = {
    QStringLiteral("select z.ID") + kWyks + QStringLiteral(" and z.ID_FIRMY > 0 and coalesce(z.IDDWROZLICZAJACEGO, 0) > 0"
                                           " and not exists (select 1 from RV_DOWOD_WEWNETRZNY dw"
                                           " where dw.ID = z.IDDWROZLICZAJACEGO)"),
    QStringLiteral("select z.ID") + kWyks + QStringLiteral(" and z.ID_FIRMY > 0")
        + kDowod.arg(QStringLiteral("coalesce(dw.ZAKSIEGOWANY, 0) = 0")),
    QStringLiteral("select z.ID") + kWyks + QStringLiteral(" and z.ID_FIRMY > 0 and coalesce(z.IDDWROZLICZAJACEGO, 0) <= 0"),
    QStringLiteral("select z.ID") + kWyks + QStringLiteral(" and z.ID_FIRMY > 0")
        + kDowod.arg(QStringLiteral("dw.ZAKSIEGOWANY = 1 and exists (select 1 from RV_POZYCJA_DOWODU_WEWNETRZNEGO p"
                                    " where p.ID_DOWODU_WEWNETRZNEGO = dw.ID and ")
                     + kBrakZapisu + QStringLiteral(")")),
    QStringLiteral("select z.ID") + kWyks + QStringLiteral(" and z.ID_FIRMY < 0"),
    QStringLiteral("select dw.ID from RV_DOWOD_WEWNETRZNY dw") + kDowody24d
        + QStringLiteral(" and coalesce(dw.ZAKSIEGOWANY, 0) = 0 and exists (select 1 from RV_POZYCJA_DOWODU_WEWNETRZNEGO p"
                         " join RV_ZAPIS x on x.ID = p.ID_ZAPISU where p.ID_DOWODU_WEWNETRZNEGO = dw.ID)"),
    QStringLiteral("select p.ID from RV_DOWOD_WEWNETRZNY dw join RV_POZYCJA_DOWODU_WEWNETRZNEGO p on p.ID_DOWODU_WEWNETRZNEGO = dw.ID")
        + kDowody24d + QStringLiteral(" and dw.ZAKSIEGOWANY = 1 and ") + kBrakZapisu,
    QStringLiteral("select z.ID") + kWyks + QStringLiteral(" and z.ID_FIRMY > 0")
        + kDowod.arg(QStringLiteral("dw.ZAKSIEGOWANY = 1 and dw.KWOTA <> coalesce(z.KWOTA_ZAPISU, 0)")),
};

void bareJoins(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    qint64 wierszy = 0;
    for (auto _ : state) {
        wierszy = 0;
        for (const QString& sql : kBare)
            for (auto r = c.exec(sql, qx::db::Params(QVariantMap{{QStringLiteral("d"), kDay}})); !r.eof(); r.next())
                wierszy += r.value(0).toLongLong() != 0 ? 1 : 0;
        benchmark::DoNotOptimize(wierszy);
    }
    state.counters["rows"] = double(wierszy);
}

void discrepancies(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    qint64 wierszy = 0;
    for (auto _ : state) {
        wierszy = 0;
        for (auto r = c.exec(QStringLiteral("exec RV_ListaBlednych24dPDOF 0, ?, 1023"),
                             qx::db::Params(QVariantList{kDay}));
             !r.eof(); r.next())
            wierszy += r.value(1).toInt() != 0 ? 1 : 0;
        benchmark::DoNotOptimize(wierszy);
    }
    if (wierszy == 0)
        state.SkipWithError("no discrepancies");
    state.counters["rows"] = double(wierszy);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareJoinsOfTheKinds").c_str(), bareJoins, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/DiscrepanciesOfAllFirms").c_str(), discrepancies, f)
            ->Unit(benchmark::kMillisecond);
    });
}

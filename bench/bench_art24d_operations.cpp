// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d operations list of one entry (RV_ListaRozliczenZapisu, list
// 4, as the operations frame reads it) in a book of 1,000 entries and in one
// of 1,000,000, each in a database of its own made by the program's schema;
// the entry has the same payments and correction in both. The ratio printed
// is the large book's time to the small one's. SQLite always; PostgreSQL
// too when QX_TEST_PG_HOST names a server.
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

constexpr int kEntry = 500;
constexpr int kNoTimeout = 0;

struct Book {
    std::unique_ptr<qx::db::Database> db;
};

struct Fixture {
    Book small;
    Book large;
};

QString dzien(qx::db::Engine engine, const QString& dni)
{
    if (engine == qx::db::Engine::SQLite)
        return QStringLiteral("date('2013-01-01', '+' || (%1) || ' days')").arg(dni);
    return QStringLiteral("(DATE '2013-01-01' + CAST(%1 AS INTEGER))").arg(dni);
}

Book makeBook(qx::db::Engine engine, QTemporaryDir& folder, int entries)
{
    Book b;
    const QString name = QStringLiteral("qx_bench_art24d_ops_%1").arg(entries);
    b.db = qx::bench::ProgramDatabase(engine, folder, name + QStringLiteral(".qxdb"), name);
    auto& c = b.db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) values (1, 'Firma', 1)"));
    c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (1, 1, 2010, 1)"));
    const QString liczby =
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(entries);
    // Three years of cost entries with terms of 0-89 days; two of three paid.
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_PLATNOSCI, NR_DOKUMENTU, KIERUNEK, "
                          "KOLUMNA, WARTOSC, WARTOSC_KOLUMNY1, KWOTA_ZAPISU) ")
               + liczby
               + QStringLiteral("select i, 1, %1, %2, 'FV/' || i, 2, 10, 1230000, 1000000, 1000000 from n")
                     .arg(dzien(engine, QStringLiteral("(i * 1095) / %1").arg(entries)),
                          dzien(engine, QStringLiteral("(i * 1095) / %1 + i % 90").arg(entries))),
           {}, kNoTimeout);
    c.exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, ID_TYPU, "
                          "KWOTA) ")
               + liczby
               + QStringLiteral("select i, 1, 'WB/' || i, %1, 1, 615000 from n where i % 3 <> 2")
                     .arg(dzien(engine, QStringLiteral("(i * 1095) / %1 + i % 120").arg(entries))),
           {}, kNoTimeout);
    c.exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                          "select ID_DOKUMENTU_FINANSOWEGO, 1, ID_DOKUMENTU_FINANSOWEGO, ID_DOKUMENTU_FINANSOWEGO, KWOTA, 0 "
                          "from RV_DOKUMENT_FINANSOWY"),
           {}, kNoTimeout);
    // The entry measured: a second payment and a booked write-off.
    c.exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, ID_TYPU, "
                          "KWOTA) values (?, 1, 'WB/X', ?, 1, 300000)"),
           qx::db::Params(QVariantList{entries + 1, QDate(2013, 9, 1)}));
    c.exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                          "values (?, 1, ?, ?, 300000, 0)"),
           qx::db::Params(QVariantList{entries + 1, entries + 1, kEntry}));
    c.exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, KWOTA, ZAKSIEGOWANY) "
                          "select 1, 1, 'KK/1', ?, ID, -100000, 1 from RV_ZRODLO_DW where Typ = 10"),
           qx::db::Params(QVariantList{QDate(2013, 7, 31)}));
    c.exec(QStringLiteral("insert into RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID, ID_DOWODU_WEWNETRZNEGO, TEKST, KWOTA, ID_ZAPISU) "
                          "values (1, 1, 'dok: FV/500', -100000, ?)"),
           qx::db::Params(QVariantList{kEntry}));
    c.commit();
    c.exec(QStringLiteral("exec RV_ListaRozliczenZapisu ?, ?, 6"), qx::db::Params(QVariantList{kEntry, QDate(2100, 1, 1)}));
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    return b;
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->small = makeBook(engine, folder, 1'000);
    f->large = makeBook(engine, folder, 1'000'000);
    return f;
}

void operationsList(benchmark::State& state, Book* b)
{
    auto& c = b->db->connection(qx::db::LogicalConnection::Edit);
    qint64 wierszy = 0;
    for (auto _ : state) {
        auto r = c.exec(QStringLiteral("exec RV_ListaRozliczenZapisu ?, ?, 4"),
                        qx::db::Params(QVariantList{kEntry, QDate(2100, 1, 1)}));
        wierszy = 0;
        for (; !r.eof(); r.next())
            ++wierszy;
        benchmark::DoNotOptimize(wierszy);
    }
    if (wierszy < 5)
        state.SkipWithError("too few operations");
    state.counters["rows"] = double(wierszy);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    // The 1,000-entry book stands where the other benchmarks have their
    // bare read: the ratio printed is the large book's to it.
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/Bare1000EntryBook/OperationsListOfOneEntry").c_str(), operationsList,
                                     &f->small)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/1000000EntryBook/OperationsListOfOneEntry").c_str(), operationsList,
                                     &f->large)
            ->Unit(benchmark::kMicrosecond);
    });
}

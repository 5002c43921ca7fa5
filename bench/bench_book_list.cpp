// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's first screen over a book of 1,000,000 entries of one firm
// (two years, one entry in fifty waiting in the buffer), as the window opens
// it: its query of the book's kind, the firm by its absolute identifier,
// the working year as a date range, the first page in date order and the
// display text of every cell of the first screen; beside a bare
// "select ... limit 100" of the entries on the same engine. The database is
// made by the program's own schema. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_book_list.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "book_browse/book_list/book_list.h"
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// The book's size: 1,000,000 entries, or QX_BENCH_ENTRIES.
const int kEntries = qEnvironmentVariableIntValue("QX_BENCH_ENTRIES") > 0
                         ? qEnvironmentVariableIntValue("QX_BENCH_ENTRIES")
                         : 1'000'000;
constexpr int kScreen = 100;
constexpr int kNoTimeout = 0;
const char* const kDatabase = "qx_bench_ksiega";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

QString dzien(qx::db::Engine engine, const QString& dni)
{
    if (engine == qx::db::Engine::SQLite)
        return QStringLiteral("date('2012-01-01', '+' || (%1) || ' days')").arg(dni);
    return QStringLiteral("(DATE '2012-01-01' + CAST(%1 AS INTEGER))").arg(dni);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("ksiega.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    if (engine == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("set synchronous_commit = on"));
    c.begin();
    c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) values (1, 'Firma', 1)"));
    // Two years of entries in the book's columns 7 to 14, a few without.
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, NR_ZAPISU_KSIEGI, KIERUNEK, "
                          "KOLUMNA, OPIS_ZDARZENIA, KONTRAHENT_NAZWA, KWOTA_ZAPISU, WARTOSC, POZOSTALO, "
                          "WARTOSC_KOLUMNY1, DATA_PLATNOSCI, NIE_ROZLICZAJ, KOLUMNY, DATA_UZYSKANIA_PRZYCHODU) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                          "select i, case when i % 50 = 0 then -1 else 1 end, %2, 'FV/' || i, i, 1 + i % 2, "
                          "case when i % 997 = 0 then 0 else 7 + i % 8 end, 'Sprzedaż towarów', "
                          "'Kontrahent ' || (i % 5000), 1000000 + i, 1230000 + i, i % 3 * 10000, 1000000 + i, %2, "
                          "i % 2, cast(7 + i % 8 as varchar(10)), %2 from n")
               .arg(kEntries)
               .arg(dzien(engine, QStringLiteral("(i * 730) / %1").arg(kEntries))),
           {}, kNoTimeout);
    c.commit();
    qx::bench::SettleTables(c, {"RV_ZAPIS"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// The list's own columns, read as they lie.
void bareSelect(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    const QString sql = qx::book_browse::ZapytanieListyKsiegiRodzaju(1).Zrodlo + QStringLiteral(" limit 100");
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

// The window's open: the kind's query and filters, one page, every cell of
// the first screen as the grid shows it.
void firstScreen(benchmark::State& state, Fixture* f, int rodzaj)
{
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        qx::bench::ListaKsiegi(ds, rodzaj, 2013);
        qx::BrowseModel m(ds);
        m.Open();
        qint64 length = 0;
        const int end = std::min(m.rowCount(), kScreen);
        for (int r = 0; r < end; ++r)
            for (int col = 0; col < m.columnCount(); ++col)
                length += qx::book_browse::TekstKomorkiListyKsiegi(rodzaj, true, col, m.data(m.index(r, col)).toString(),
                                                                   1, {8.5, 5.5, 3, 17, 15, 10})
                              .Tekst.size();
        if (end < kScreen)
            state.SkipWithError("short screen");
        benchmark::DoNotOptimize(length);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareSelectLimit100").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/BookListFirstScreen").c_str(), firstScreen, f, 1);
        benchmark::RegisterBenchmark((name + "/LumpSumListFirstScreen").c_str(), firstScreen, f, 3);
    });
}

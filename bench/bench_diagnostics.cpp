// SPDX-License-Identifier: GPL-3.0-or-later
// Over 1,000,000 book entries (four firms) and 250,000 correction notes:
// check 5 of the consistency reports called as the window calls it beside
// the raw select of its rule, and the first screen of the correction notes'
// list (type 96, through the view) beside the bare run of the list's own
// first-page statement; both bare sides run prepared on the layer's reading
// connection with their values bound, as the program's statements run. The database is made by the program's own schema. SQLite
// always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "book_browse/correction_notes/correction_notes.h"
#include "book_browse/diagnostics/diagnostics.h"
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "platform/db/connection.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 1'000'000;
constexpr int kScreen = 100;
const char* const kDatabase = "qx_bench_diagnostyka";

// The rule of check 5, as a select of its own.
const char* const kRegula5 =
    "select z.ID, z.NR_DOKUMENTU, z.KONTRAHENT_NAZWA, z.DATA_ZAPISU, r.NAZWA, z.WARTOSC_NETTO "
    "from RV_ZAPIS z join RV_REJESTR_VAT r on r.ID = z.ID_REJESTRU_VAT "
    "where z.ID_FIRMY = ? and z.KIERUNEK = 1 and z.TYP_VAT = 7 order by z.DATA_ZAPISU, z.ID";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("diagnostyka.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const bool pg = engine == qx::db::Engine::PostgreSQL;
    // Filling a million rows takes longer than a statement may.
    c.setCommandTimeout(0);
    c.begin();
    for (int firma = 1; firma <= 4; ++firma)
        c.exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA) values (?, ?, ?)"),
               qx::db::Params(QVariantList{firma, firma, QStringLiteral("Sprzedaż %1").arg(firma)}));
    // 400 entries a day from 2015 on; every 500th a C2.12 delivery.
    const QString dzien = pg ? QStringLiteral("date '2015-01-01' + (n.i / 400)")
                             : QStringLiteral("date('2015-01-01', '+' || (n.i / 400) || ' days')");
    c.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, TYP_VAT, NR_DOKUMENTU, DATA_ZAPISU, "
                          "KONTRAHENT_NAZWA, KONTRAHENT_NIP, KONTRAHENT_ADRES, ID_REJESTRU_VAT, WARTOSC_NETTO) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                          "select n.i, 1 + n.i % 4, case when n.i % 3 = 0 then 2 else 1 end, "
                          "case when n.i % 500 = 0 then 7 else 1 end, 'FV/' || n.i, ")
               .arg(kEntries)
           + dzien
           + QStringLiteral(", 'Kontrahent ' || (n.i % 997), '526025027' || (n.i % 10), 'ul. Długa ' || (n.i % 50), "
                            "1 + n.i % 4, n.i * 100 from n"));
    // A note of every fourth entry.
    const QString dataNoty = pg ? QStringLiteral("date '2015-01-02' + (n.i / 400)")
                                : QStringLiteral("date('2015-01-02', '+' || (n.i / 400) || ' days')");
    c.exec(QStringLiteral("insert into RV_NOTY_KORYGUJACE (ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA, BYLO, MA_BYC, "
                          "POTWIERDZONA) with recursive n(i) as (select 4 union all select i + 4 from n where i < %1) "
                          "select n.i / 4, n.i, 'NK/' || n.i, ")
               .arg(kEntries)
           + dataNoty + QStringLiteral(", 'Było ' || n.i, 'Ma być ' || n.i, n.i % 2 from n"));
    c.commit();
    if (engine == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("select setval(pg_get_serial_sequence('rv_noty_korygujace', 'id'), 1000000)"));
    qx::bench::SettleTables(c, {"RV_ZAPIS", "RV_NOTY_KORYGUJACE", "RV_REJESTR_VAT"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));
    return f;
}

// The list window of type 96 as it opens: its query over the view for the
// firm.
void notesList(qx::TQXADODataSet& ds, Fixture* f)
{
    ds.Connection = &f->browse;
    ds.SqlSource = qx::book_browse::ZrodloListyNot();
    ds.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    ds.Parameters.insert(QStringLiteral("firma"), 1);
    ds.SqlOrder = QStringLiteral("DATA_WYSTAWIENIA");
    ds.SqlMainID = QStringLiteral("ID");
}

void bareSelect(benchmark::State& state, Fixture* f)
{
    qx::TQXADODataSet ds;
    notesList(ds, f);
    qx::bench::RunFirstPageStatement(state, ds, f->db->connection(qx::db::LogicalConnection::Browse), kScreen);
}

// The first page and the display text of every cell.
void notesFirstScreen(benchmark::State& state, Fixture* f)
{
    qx::bench::OpenFirstScreen(state, [f](qx::TQXADODataSet& ds) { notesList(ds, f); }, kScreen);
}

// Every row of the rule, every value as text.
void rule5Select(benchmark::State& state, Fixture* f)
{
    qx::db::Connection& c = f->db->connection(qx::db::LogicalConnection::Browse);
    const qx::db::Params firma(QVariantList{1});
    for (auto _ : state)
        benchmark::DoNotOptimize(
            qx::bench::BareFirstScreen(c, QString::fromLatin1(kRegula5), firma, std::numeric_limits<int>::max()));
}

// Check 5 as the window runs it: the procedure call on the reading
// connection, every row read, every value as text.
void check5(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        qx::db::Result r = f->browse.Execute(qx::book_browse::WywolanieSprawdzenia(5, 1));
        qint64 n = 0;
        for (; !r.eof(); r.next())
            for (int i = 0; i < r.columnCount(); ++i)
                n += r.value(i).toString().size();
        benchmark::DoNotOptimize(n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareListFirstScreen").c_str(), bareSelect, f);
        benchmark::RegisterBenchmark((name + "/NotesListFirstScreen").c_str(), notesFirstScreen, f);
        benchmark::RegisterBenchmark((name + "/Check5Procedure/Bare").c_str(), rule5Select, f);
        benchmark::RegisterBenchmark((name + "/Check5Procedure").c_str(), check5, f);
    });
}

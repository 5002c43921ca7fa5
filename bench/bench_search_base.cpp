// SPDX-License-Identifier: GPL-3.0-or-later
// The search base: the document search's first screen for a four-letter
// word over 1,000,000 digests beside the bare trigram query "limit 100" and
// a plain LIKE scan of the digest; and the rebuild of QX_BENCH_SEARCH_ENTRIES
// book entries (default 200,000; kind 8) beside a raw INSERT ... SELECT of
// its columns with the same index work, on a database of their own, each
// run five times (an iteration a repetition: one run takes seconds). The databases are made by the program's own schema. SQLite
// always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "bench_screen.h"
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "search/query_language.h"
#include "search/search_base.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kDigests = 1'000'000;
const int kEntries = qEnvironmentVariableIntValue("QX_BENCH_SEARCH_ENTRIES") > 0
                         ? qEnvironmentVariableIntValue("QX_BENCH_SEARCH_ENTRIES")
                         : 200'000;
constexpr int kRebuildRuns = 5;
constexpr int kScreen = 100;
// One digest in 10,000 holds the word.
const char* const kWord = "zyta";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    std::unique_ptr<qx::db::Database> rebuild;
    qx::TConnection browse{qx::db::LogicalConnection::Browse};
    bool pg = false;
};

const QString Kolumny = QStringLiteral(
    "select ID, NazwaWlasciciela as NAZWA, IDOryginalu, IDTypu, Dotyczy, Uzytkownik, Numer, DataOd as Data_1,"
    " DataDo as Data_2, NazwaWlasciciela, IDUzytkownika, IDWlasciciela, TypWlasciciela, KwotaN, KwotaV, KwotaZ,"
    " DataModyfikacji from RV_HISTORIA_2");

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->pg = engine == qx::db::Engine::PostgreSQL;
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("szukanie.qxdb"),
                                       QStringLiteral("qx_bench_baza_wyszukiwania"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const QString data = f->pg ? QStringLiteral("date '2000-01-01' + (n.i / 100)")
                               : QStringLiteral("date('2000-01-01', '+' || (n.i / 100) || ' days')");
    const QString metryka = QStringLiteral(
        "'FV/' || n.i || ' Kontrahent ' || (n.i % 5000) || ' ul. Długa ' || (n.i % 300) || ' opis zdarzenia '"
        " || case when n.i % 10000 = 0 then '%1' else 'towar' end || ' ' || (n.i % 977) || '.00'").arg(QLatin1String(kWord));
    // Loaded with the indexes off, as the rebuild loads it: a million rows
    // into PostgreSQL's trigram index one by one take minutes.
    qx::search::WylaczIndeksyWyszukiwania(c);
    c.begin();
    c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Alfa')"));
    c.exec(QStringLiteral("insert into RV_HISTORIA_2 (ID, IDOryginalu, IDTypu, Dotyczy, Numer, DataOd, DataOd_Txt,"
                          " NazwaWlasciciela, IDWlasciciela, TypWlasciciela, KwotaN, KwotaV, KwotaZ, Metryka, Metryka_SZ,"
                          " Numer_SZ, DataModyfikacji) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                          "select n.i, n.i, 8, 'Zapis księgowy', 'FV/' || n.i, %2, '20000101', 'Alfa', 3, 1, 10000,"
                          " 2300, 12300, %3, lower(%3), 'fv/' || n.i, %2 from n")
               .arg(kDigests)
               .arg(data, metryka),
           {}, 0);
    c.commit();
    qx::search::OdbudujIndeksyWyszukiwania(c);
    qx::bench::SettleTables(c, {"RV_HISTORIA_2"});
    f->browse.Attach(std::shared_ptr<qx::db::Database>(f->db.get(), [](qx::db::Database*) {}));

    f->rebuild = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("odbudowa.qxdb"),
                                            QStringLiteral("qx_bench_odbudowa_wyszukiwania"));
    auto& o = f->rebuild->connection(qx::db::LogicalConnection::Edit);
    o.begin();
    o.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Alfa')"));
    o.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KOLUMNA, DATA_ZAPISU, NR_DOKUMENTU, KONTRAHENT_NAZWA,"
                          " KONTRAHENT_ADRES, OPIS_ZDARZENIA, WARTOSC_NETTO, WARTOSC_VAT, KWOTA_ZAPISU) "
                          "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                          "select n.i, 3, 7, %2, 'FV/' || n.i, 'Kontrahent ' || (n.i % 5000), 'ul. Długa 1',"
                          " 'Sprzedaż towarów', 10000 * (n.i % 977), 2300 * (n.i % 977), 0 from n")
               .arg(kEntries)
               .arg(data),
           {}, 0);
    o.commit();
    qx::bench::SettleTables(o, {"RV_ZAPIS"});
    return f;
}

void bareTrigram(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    const QString warunek =
        f->pg ? QStringLiteral(" where Metryka_SZ like '%%1%' limit 100")
              : QStringLiteral(" where ID in (select rowid from RV_HISTORIA_2_FTS where Metryka_SZ like '%%1%') limit 100");
    const QString sql = Kolumny + warunek.arg(QLatin1String(kWord));
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

// The digest itself, which no index covers: every row is read.
void plainLikeScan(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Browse).qt();
    const QString sql = Kolumny + QStringLiteral(" where Metryka like '%%1%'").arg(QLatin1String(kWord));
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::bench::bareRead(qt, sql));
}

// What the window does when its condition timer runs: the memo's filter as
// the list's main filter, the first page and the text of every cell of it.
void firstScreen(benchmark::State& state, Fixture* f)
{
    const qx::search::TWarunekWyszukiwania w =
        qx::search::WarunekWyszukiwania(QString::fromLatin1(kWord), f->db->engine());
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        ds.Connection = &f->browse;
        ds.SqlSource = Kolumny;
        ds.SqlMainID = QStringLiteral("ID");
        ds.SqlMainFilter = w.Sql;
        ds.Parameters = w.Wartosci;
        qx::BrowseModel m(ds);
        m.Open();
        qx::bench::ReadFirstScreen(state, m, kScreen);
    }
}

void rebuild(benchmark::State& state, Fixture* f)
{
    auto& c = f->rebuild->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state)
        qx::search::AktualizujBazeWyszukiwania(c, {{8, {}}});
}

// The same rows in one statement: the kind's old rows out, its columns in
// (the digest of the same parts, amounts as plain two-decimal texts, no
// history), around it the index work the rebuild does too (SQLite's
// trigram table is filled only by its rebuild, so without it the raw rows
// could not be found).
void rawInsertSelect(benchmark::State& state, Fixture* f)
{
    auto& c = f->rebuild->connection(qx::db::LogicalConnection::Edit);
    const auto kwota = [f](const char* x) {
        return f->pg ? QStringLiteral("to_char(%1 / 10000.0, 'FM99999999990.00')").arg(QLatin1String(x))
                     : QStringLiteral("printf('%.2f', %1 / 10000.0)").arg(QLatin1String(x));
    };
    const QString dzien = f->pg ? QStringLiteral("to_char(z.DATA_ZAPISU, 'YYYYMMDD')")
                                : QStringLiteral("replace(z.DATA_ZAPISU, '-', '')");
    const QString data = f->pg ? QStringLiteral("to_char(z.DATA_ZAPISU, 'YYYY-MM-DD')") : QStringLiteral("z.DATA_ZAPISU");
    const QString kn = kwota("z.WARTOSC_NETTO"), kv = kwota("z.WARTOSC_VAT"),
                  kz = kwota("(z.WARTOSC_NETTO + z.WARTOSC_VAT)");
    const QString metryka = QStringLiteral("z.NR_DOKUMENTU || ' ' || z.KONTRAHENT_NAZWA || ' ' || z.KONTRAHENT_ADRES || ' ' ||"
                                           " z.OPIS_ZDARZENIA || ' ' || f.NAZWA || ' ' || ")
                            + kn + QStringLiteral(" || ' ' || ") + kv + QStringLiteral(" || ' ' || ") + kz
                            + QStringLiteral(" || ' ' || ") + data;
    const QString sql =
        QStringLiteral("insert into RV_HISTORIA_2 (IDOryginalu, IDTypu, Dotyczy, Numer, DataOd, DataOd_Txt, DataDo,"
                       " NazwaWlasciciela, IDWlasciciela, TypWlasciciela, KwotaN, KwotaV, KwotaZ, KwotaN_Txt, KwotaV_Txt,"
                       " KwotaZ_Txt, Metryka, DataModyfikacji, Metryka_SZ, Numer_SZ)"
                       " select z.ID, 8, 'Zapis księgowy', z.NR_DOKUMENTU, z.DATA_ZAPISU, ")
        + dzien
        + QStringLiteral(", z.DATA_WYSTAWIENIA_FAKTURY, f.NAZWA, z.ID_FIRMY, 1, z.WARTOSC_NETTO, z.WARTOSC_VAT,"
                         " z.WARTOSC_NETTO + z.WARTOSC_VAT, ")
        + kn + QStringLiteral(", ") + kv + QStringLiteral(", ") + kz + QStringLiteral(", ") + metryka
        + QStringLiteral(", current_timestamp, lower(") + metryka
        + QStringLiteral("), lower(z.NR_DOKUMENTU) from RV_ZAPIS z join FIRMA f on f.ID_FIRMY = z.ID_FIRMY"
                         " where z.ID_FIRMY > 0 and COALESCE(z.KOLUMNA, 0) > 0");
    for (auto _ : state) {
        qx::search::WylaczIndeksyWyszukiwania(c);
        c.begin();
        c.exec(QStringLiteral("delete from RV_HISTORIA_2 where IDTypu = 8"), {}, 0);
        c.exec(sql, {}, 0);
        c.commit();
        qx::search::OdbudujIndeksyWyszukiwania(c);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareTrigramLimit100").c_str(), bareTrigram, f);
        benchmark::RegisterBenchmark((name + "/SearchFirstScreen").c_str(), firstScreen, f);
        benchmark::RegisterBenchmark((name + "/PlainLikeScan").c_str(), plainLikeScan, f);
        const std::string rebuilt = "/Rebuild" + std::to_string(kEntries) + "Entries";
        benchmark::RegisterBenchmark((name + rebuilt + "/Bare").c_str(), rawInsertSelect, f)
            ->Iterations(1)
            ->Repetitions(kRebuildRuns)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + rebuilt).c_str(), rebuild, f)
            ->Iterations(1)
            ->Repetitions(kRebuildRuns)
            ->Unit(benchmark::kMillisecond);
    });
}

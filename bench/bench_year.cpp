// SPDX-License-Identifier: GPL-3.0-or-later
// The month end of the year's firm (tests/year): December's documents saved
// through ZapiszZapis (registers, numbers, settlements, history), then the
// book list's yearly chart and the two registers' summings of the month,
// beside the raw SQL of the same work. The eleven months before are booked
// once. Each iteration is rolled back. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server. The bar: within 3 x the raw work.
//
// The raw side writes what one program save of December wrote, found by
// comparing every table before and after it: the new rows inserted as they
// stand, one prepared insert each, the identifier counters moved as often
// as the save moved them, each entry's book and register numbers read
// before its row; then the year's columns summed by month and the month's
// registers by rate.
#include "app/registration.h"
#include "bench_ratios.h"
#include "book_browse/summing/vat_summing.h"
#include "year_booking.h"
#include <QCoreApplication>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

using namespace qx::test::year;
using qx::db::Connection;
using qx::db::Engine;
using qx::db::Params;

// A row the save inserted, as an insert ready to run.
struct Wstawienie {
    QString tabela;
    QString sql;
    QVariantList wartosci;
};

// An entry's numbering reads: its month in the book and in its register.
struct Numeracja {
    QDate od;
    int rejestr = 0;
    QString kolumnaOkresu;
    QDate okres;
};

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    int sprzedaz = 0, zakupy = 0;
    QList<Wstawienie> wiersze;
    QList<Numeracja> numeracja;
    std::map<qlonglong, qlonglong> liczniki;   // counter -> draws
    std::map<QString, QStringList> zapisane;   // table -> the new rows as text
};

int rejestr(Connection& c, int wariant)
{
    auto r = c.exec(QStringLiteral("SELECT MIN(ID) FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? AND WARIANT_VAT7 = ?"),
                    Params(QVariantList{Firma, wariant}));
    return r.value(0).toInt();
}

Params ograniczone(QVariantList wartosci)
{
    Params p(std::move(wartosci));
    p.bounded = true;
    return p;
}

// Every table's rows as text, with their values and columns.
struct Tabela {
    QStringList kolumny;
    std::multimap<QString, QVariantList> wiersze;
};
using Stan = std::map<QString, Tabela>;

QString tekst(const QVariantList& w)
{
    QStringList t;
    for (const QVariant& v : w)
        t << (v.isNull() ? QStringLiteral("\x01") : v.toString());
    return t.join(u'\x1f');
}

// The new rows but the counters', as text, by table.
std::map<QString, QStringList> teksty(const std::map<QString, QList<QVariantList>>& nowe)
{
    std::map<QString, QStringList> w;
    for (const auto& [t, wiersze] : nowe) {
        if (t == QLatin1String("QX_ID_COUNTER"))
            continue;
        for (const QVariantList& x : wiersze)
            w[t] << tekst(x);
        w[t].sort();
    }
    return w;
}

Stan stan(Connection& c)
{
    const QString lista = c.engine() == Engine::SQLite
                              ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                               "'sqlite_%'")
                              : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                               "current_schema() AND table_type = 'BASE TABLE'");
    QStringList tabele;
    for (auto r = c.exec(lista); !r.eof(); r.next())
        tabele << r.value(0).toString().toUpper();
    Stan s;
    for (const QString& t : tabele) {
        Tabela& tab = s[t];
        auto r = c.exec(QStringLiteral("SELECT * FROM ") + t);
        for (int k = 0; k < r.columnCount(); ++k)
            tab.kolumny << r.columnName(k).toUpper();
        for (; !r.eof(); r.next()) {
            QVariantList w;
            for (int k = 0; k < r.columnCount(); ++k)
                w << r.value(k);
            tab.wiersze.emplace(tekst(w), w);
        }
    }
    return s;
}

// The rows of `po` that `przed` has not (each copy counted), by table.
std::map<QString, QList<QVariantList>> roznica(const Stan& przed, const Stan& po)
{
    std::map<QString, QList<QVariantList>> w;
    for (const auto& [t, tab] : po) {
        auto zostalo = przed.count(t) ? przed.at(t).wiersze : std::multimap<QString, QVariantList>{};
        for (const auto& [tekst, wartosci] : tab.wiersze) {
            const auto it = zostalo.find(tekst);
            if (it != zostalo.end())
                zostalo.erase(it);
            else
                w[t] << wartosci;
        }
    }
    return w;
}

// The table's computed columns, which no insert names.
QStringList wyliczane(Connection& c, const QString& tabela)
{
    const QString sql = c.engine() == Engine::SQLite
                            ? QStringLiteral("SELECT name FROM pragma_table_xinfo(?) WHERE hidden IN (2, 3)")
                            : QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                                             "current_schema() AND upper(table_name) = ? AND is_generated = 'ALWAYS'");
    QStringList w;
    for (auto r = c.exec(sql, Params(QVariantList{tabela})); !r.eof(); r.next())
        w << r.value(0).toString().toUpper();
    return w;
}

int kolumna(const Tabela& t, const char* nazwa)
{
    return int(t.kolumny.indexOf(QString::fromLatin1(nazwa)));
}

// The rows one program save of December writes, found by comparing the
// tables before and after it. Only new rows and the identifier counters'
// moves are expected: anything else stops the benchmark.
void zapamietajZapis(Connection& c, Fixture& f)
{
    c.begin();
    const Stan przed = stan(c);
    for (const Dokument& d : DokumentyMiesiaca(12))
        qx::book::ZapiszZapis(c, Wiersz(d), Opcje(d));
    const Stan po = stan(c);
    c.rollback();
    const auto nowe = roznica(przed, po);
    const auto stare = roznica(po, przed);
    f.zapisane = teksty(nowe);
    for (const auto& [t, wiersze] : stare)
        if (t != QLatin1String("QX_ID_COUNTER"))
            qFatal("the save changed rows of %s", qPrintable(t));
    // The counters' moves: the new LAST_ID less the old one, per counter.
    const Tabela& licznik = po.at(QStringLiteral("QX_ID_COUNTER"));
    const int numer = kolumna(licznik, "TABLE_NO"), ostatni = kolumna(licznik, "LAST_ID");
    const auto ruch = [&](const QList<QVariantList>& wiersze, int znak) {
        for (const QVariantList& w : wiersze)
            f.liczniki[w[numer].toLongLong()] += znak * w[ostatni].toLongLong();
    };
    if (nowe.count(QStringLiteral("QX_ID_COUNTER")))
        ruch(nowe.at(QStringLiteral("QX_ID_COUNTER")), 1);
    if (stare.count(QStringLiteral("QX_ID_COUNTER")))
        ruch(stare.at(QStringLiteral("QX_ID_COUNTER")), -1);
    // The entries first: the settlements name them and their documents.
    QStringList tabele{QStringLiteral("RV_ZAPIS"), QStringLiteral("RV_DOKUMENT_FINANSOWY")};
    for (const auto& [t, wiersze] : nowe)
        if (!tabele.contains(t) && t != QLatin1String("QX_ID_COUNTER"))
            tabele << t;
    for (const QString& t : tabele) {
        if (!nowe.count(t))
            continue;
        const Tabela& tab = po.at(t);
        const QStringList pomijane = wyliczane(c, t);
        QStringList kolumny;
        for (const QString& k : tab.kolumny)
            if (!pomijane.contains(k))
                kolumny << k;
        const QString sql = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + kolumny.join(u',')
                            + QStringLiteral(") VALUES (") + QStringList(kolumny.size(), QStringLiteral("?")).join(u',')
                            + u')';
        for (const QVariantList& w : nowe.at(t)) {
            QVariantList wartosci;
            for (qsizetype k = 0; k < w.size(); ++k)
                if (!pomijane.contains(tab.kolumny[k]))
                    wartosci << w[k];
            f.wiersze << Wstawienie{t, sql, wartosci};
            if (t != QLatin1String("RV_ZAPIS"))
                continue;
            const QDate dzien = w[kolumna(tab, "DATA_ZAPISU")].toDate();
            Numeracja n{QDate(dzien.year(), dzien.month(), 1), w[kolumna(tab, "ID_REJESTRU_VAT")].toInt(), {}, {}};
            const QVariant naliczenie = w[kolumna(tab, "DATA_NALICZENIA_VAT")];
            n.kolumnaOkresu = naliczenie.isNull() ? QStringLiteral("MIESIAC_ODLICZENIA_VAT")
                                                  : QStringLiteral("DATA_NALICZENIA_VAT");
            const QDate okres = w[kolumna(tab, naliczenie.isNull() ? "MIESIAC_ODLICZENIA_VAT" : "DATA_NALICZENIA_VAT")]
                                    .toDate();
            n.okres = QDate(okres.year(), okres.month(), 1);
            f.numeracja << n;
        }
    }
    std::fprintf(stderr, "%s: one save of December writes", c.engine() == Engine::SQLite ? "SQLite" : "PostgreSQL");
    for (const auto& [t, wiersze] : nowe)
        std::fprintf(stderr, " %s %d,", qPrintable(t), int(wiersze.size()));
    for (const auto& [n, ile] : f.liczniki)
        std::fprintf(stderr, " counter %lld +%lld,", n, ile);
    std::fprintf(stderr, "\n");
}

QString miesiac(Engine e, const char* data)
{
    return e == Engine::SQLite ? QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(QLatin1String(data))
                               : QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)").arg(QLatin1String(data));
}

// The raw month end; the number of sum rows read.
int surowo(Connection& c, const Fixture& f)
{
    Connection& id = c.database().route(qx::db::LogicalConnection::MaxValues);
    for (const auto& [numer, ile] : f.liczniki)
        for (qlonglong i = 0; i < ile; ++i)
            id.exec(QStringLiteral("UPDATE QX_ID_COUNTER SET LAST_ID = LAST_ID + 1 WHERE TABLE_NO = ?"),
                    ograniczone({numer}));
    qsizetype numeracja = 0;
    for (const Wstawienie& w : f.wiersze) {
        if (w.tabela == QLatin1String("RV_ZAPIS")) {
            const Numeracja& n = f.numeracja[numeracja++];
            c.exec(QStringLiteral("SELECT MAX(NR_ZAPISU_KSIEGI) FROM RV_ZAPIS WHERE ID_FIRMY = ? AND DATA_ZAPISU >= ? "
                                  "AND DATA_ZAPISU < ?"),
                   ograniczone({Firma, n.od, n.od.addMonths(1)}));
            if (n.rejestr > 0)
                c.exec(QStringLiteral("SELECT MAX(NR_ZAPISU_REJESTRU) FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = ? AND ")
                           + n.kolumnaOkresu + QStringLiteral(" >= ? AND ") + n.kolumnaOkresu + QStringLiteral(" < ?"),
                       ograniczone({n.rejestr, n.okres, n.okres.addMonths(1)}));
        }
        c.exec(w.sql, ograniczone(w.wartosci));
    }
    QString slotySQL = QStringLiteral("KOLUMNA");
    QString sumySQL;
    for (int k = 2; k <= 6; ++k)
        slotySQL += QStringLiteral(", KOLUMNA%1").arg(k);
    for (int k = 1; k <= 6; ++k)
        sumySQL += QStringLiteral(", SUM(WARTOSC_KOLUMNY%1)").arg(k);
    int wiersze = 0;
    for (auto r = c.exec(QStringLiteral("SELECT ") + miesiac(c.engine(), "DATA_ZAPISU") + QStringLiteral(", ") + slotySQL
                             + sumySQL
                             + QStringLiteral(" FROM RV_ZAPIS WHERE ID_FIRMY = ? AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ? "
                                              "AND KOLUMNA <> 0 GROUP BY 1, ")
                             + slotySQL,
                         ograniczone({Firma, QDate(Rok, 1, 1), QDate(Rok + 1, 1, 1)}));
         !r.eof(); r.next())
        ++wiersze;
    const QString rejestrSQL = QStringLiteral("SELECT SUM(N23), SUM(V23), SUM(N8), SUM(V8), SUM(N5N), SUM(V5N), SUM(N0) "
                                              "FROM RV_ZAPIS WHERE ID_REJESTRU_VAT = ? AND %1 >= ? AND %1 < ?");
    for (const auto& [rej, okres] : {std::pair{f.sprzedaz, "DATA_NALICZENIA_VAT"}, {f.zakupy, "MIESIAC_ODLICZENIA_VAT"}})
        for (auto r = c.exec(rejestrSQL.arg(QLatin1String(okres)), ograniczone({rej, QDate(Rok, 12, 1), QDate(Rok + 1, 1, 1)}));
             !r.eof(); r.next())
            ++wiersze;
    return wiersze;
}

// The raw side writes what the save wrote: the tables after it equal the
// tables after the program's save but for the counters.
void sprawdzSurowe(Connection& c, const Fixture& f)
{
    c.begin();
    const Stan przed = stan(c);
    surowo(c, f);
    const Stan surowe = stan(c);
    c.rollback();
    if (teksty(roznica(przed, surowe)) != f.zapisane)
        qFatal("the raw side wrote other rows than the save");
}

// QX_BENCH_TRACE=1 on SQLite: the statements of one round of December's
// saves, each document's apart, with how often each prepared statement has
// run (1: prepared for this run); the triggers' statements not counted.
int sledz(unsigned, void* licznik, void* p, void* x)
{
    if (qstrncmp(static_cast<const char*>(x), "--", 2) == 0)
        return 0;
    auto* st = static_cast<sqlite3_stmt*>(p);
    char* sql = sqlite3_expanded_sql(st);
    std::fprintf(stderr, "  [%d] %.160s\n", sqlite3_stmt_status(st, SQLITE_STMTSTATUS_RUN, 0), sql ? sql : "?");
    sqlite3_free(sql);
    ++*static_cast<int*>(licznik);
    return 0;
}

qx::book_browse::ZadanieSumowaniaVAT grudzien(int rejestr, int wariant)
{
    qx::book_browse::ZadanieSumowaniaVAT z;
    z.IdFirmy = Firma;
    z.IdRejestru = rejestr;
    z.WariantVat7 = wariant;
    z.Od = QDate(Rok, 12, 1);
    z.Do = QDate(Rok, 12, 31);
    return z;
}

// One program month end, rolled back; false when a sum is missing.
bool miesiac(Connection& c, const Fixture& f)
{
    c.begin();
    for (const Dokument& d : DokumentyMiesiaca(12))
        qx::book::ZapiszZapis(c, Wiersz(d), Opcje(d));
    auto r = c.exec(QStringLiteral("exec RV_XW_RozliczenieRoczne ?, ?, ?"), Params(QVariantList{Firma, Rok, 4095}));
    int wiersze = 0;
    for (; !r.eof(); r.next())
        ++wiersze;
    r = {};
    const auto s = qx::book_browse::SumujRejestrSprzedazy(c, grudzien(f.sprzedaz, 1));
    const auto z = qx::book_browse::SumujRejestrZakupu(c, grudzien(f.zakupy, 2));
    c.rollback();
    return wiersze == 12 && !s.isEmpty() && !z.isEmpty();
}

// QX_BENCH_TRACE=1: each document's save of a round; 2: a whole month end
// (after one untraced round).
void sledzZapis(Connection& c, const Fixture& f)
{
    const int tryb = qEnvironmentVariableIntValue("QX_BENCH_TRACE");
    if (c.engine() != Engine::SQLite || tryb < 1)
        return;
    sqlite3* uchwyt = *static_cast<sqlite3* const*>(c.qt().driver()->handle().constData());
    int licznik = 0;
    miesiac(c, f);
    if (tryb == 2) {
        sqlite3_trace_v2(uchwyt, SQLITE_TRACE_STMT, sledz, &licznik);
        miesiac(c, f);
        sqlite3_trace_v2(uchwyt, 0, nullptr, nullptr);
        std::fprintf(stderr, "  %d statements\n", licznik);
        return;
    }
    c.begin();
    for (const Dokument& d : DokumentyMiesiaca(12)) {
        std::fprintf(stderr, "%s:\n", qPrintable(d.numer));
        licznik = 0;
        sqlite3_trace_v2(uchwyt, SQLITE_TRACE_STMT, sledz, &licznik);
        qx::book::ZapiszZapis(c, Wiersz(d), Opcje(d));
        sqlite3_trace_v2(uchwyt, 0, nullptr, nullptr);
        std::fprintf(stderr, "  %d statements\n", licznik);
    }
    c.rollback();
}

std::unique_ptr<Fixture> makeFixture(Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("rok.qxdb"), QStringLiteral("qx_bench_rok"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    DodajFirme(c);
    for (int m = 1; m <= 11; ++m)
        ZapiszMiesiac(c, m);
    f->sprzedaz = rejestr(c, 1);
    f->zakupy = rejestr(c, 2);
    qx::bench::SettleTables(c, {"RV_ZAPIS", "RV_ROZRACHUNEK", "RV_DOKUMENT_FINANSOWY", "RV_HISTORIA"});
    zapamietajZapis(c, *f);
    sprawdzSurowe(c, *f);
    sledzZapis(c, *f);
    return f;
}

void monthEnd(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state)
        if (!miesiac(c, *f))
            state.SkipWithError("the month end missed its sums");
}

void bareMonthEnd(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    for (auto _ : state) {
        c.begin();
        const int wiersze = surowo(c, *f);
        c.rollback();
        if (wiersze < 12)
            state.SkipWithError("the raw sums missed their rows");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(
        argc, argv, [](Engine e, QTemporaryDir& folder) { return makeFixture(e, folder); },
        [](const std::string& name, Fixture* f) {
            benchmark::RegisterBenchmark((name + "/BareMonthEnd").c_str(), bareMonthEnd, f)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((name + "/MonthEnd").c_str(), monthEnd, f)->Unit(benchmark::kMillisecond);
        });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The month's depreciation of a firm of 10,000 assets (60,000.00 at 20 %,
// linear, planned from March 2024) through AmortyzacjaMiesiacaST
// (RV_STAmortyzacja) in one transaction, beside one bare QSqlQuery UPDATE
// booking the same 10,000 rows of March; and the whole action of a book
// firm, as the wizard runs it through the services: the refusals' reads,
// the items prepared (PrzygotujPozycjeAmortyzacji), the internal document
// made with an item per asset (RV_DowodWewnetrznyDodaj,
// ZapiszPozycjeZKontekstu, ZapiszNaglowekDowodu) and the month booked, in
// one transaction, beside the same rows written plainly (one statement
// each). Each round starts with March planned again and no document. The
// bar is 2 times the bare update, 3 times for the whole action. SQLite
// always; PostgreSQL too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "assets/depreciation_plan.h"
#include "assets/depreciation_run.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "framework/dispatch/special_forms.h"
#include "platform/db/connection.h"
#include "vehicles/internal_documents.h"
#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const int kAssets =
    qEnvironmentVariableIsSet("QX_BENCH_ASSETS") ? qEnvironmentVariableIntValue("QX_BENCH_ASSETS") : 10000;
constexpr int kNoTimeout = 0;
const QDate kMarzec(2024, 3, 31);

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("bench_asset_depreciation.qxdb"),
                                       QStringLiteral("qx_bench_asset_depreciation"));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    qx::db::Transaction t(c);
    const QString liczby =
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(kAssets);
    c.exec(QStringLiteral("insert into RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI,"
                          " LICZBA_PORZADKOWA) ")
               + liczby + QStringLiteral("select i, 1, 'Maszyna ' || i, ?, 1, i from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    c.exec(QStringLiteral("insert into RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) ") + liczby
               + QStringLiteral("select i, ?, 1, 600000000 from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    c.exec(QStringLiteral("insert into RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) ") + liczby
               + QStringLiteral("select i, ?, 200000, 10000 from n"),
           qx::db::Params(QVariantList{QDate(2024, 2, 20)}), kNoTimeout);
    for (int id = 1; id <= kAssets; ++id)
        qx::assets::GenerujPlanAmortyzacyjny(c, id, {}, std::nullopt);
    t.commit();
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    return f;
}

void planAgain(Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 4, Z_PLANU = 0, KWOTA_DW = 0, ID_ZAPISU = 0 "
                          "WHERE DATA_OPERACJI = ?"),
           qx::db::Params(QVariantList{kMarzec}), kNoTimeout);
    c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO"), {}, kNoTimeout);
    c.exec(QStringLiteral("DELETE FROM RV_DOWOD_WEWNETRZNY"), {}, kNoTimeout);
    if (c.engine() == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("vacuum RV_ST_OPERACJA, RV_POZYCJA_DOWODU_WEWNETRZNEGO, RV_DOWOD_WEWNETRZNY"), {},
               kNoTimeout);
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

int zrodloAmortyzacji(qx::db::Connection& c)
{
    auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ZRODLO_DW WHERE Typ = 3"));
    return r.eof() ? 1 : r.value(0).toInt();
}

// What the month's action of a book firm writes, as the wizard runs it;
// the items' count.
int wholeAction(qx::db::Connection& c)
{
    const QDate miesiac(2024, 3, 1);
    if (!qx::assets::SrodkiBezPlanu(c, 1, miesiac).isEmpty()
        || !qx::assets::RaportZaleglychRat(c, 1, QStringLiteral("Firma"), miesiac).isEmpty())
        fail("the month was refused");
    qx::assets::ZapewnijDaneFirmy(c, 1);
    qx::db::Transaction t(c);
    const int zdarzenie = qx::assets::ZdarzenieAmortyzacjiFirmy(c, 1);
    qx::assets::ZablokujAmortyzacjeFirmy(c, 1);
    const qx::assets::PozycjeAmortyzacji p = qx::assets::PrzygotujPozycjeAmortyzacji(c, 1, miesiac);
    // The internal document's form in add mode with the prepared context,
    // then its "Zapisz".
    const int dowod = c.exec(QStringLiteral("exec RV_DowodWewnetrznyDodaj ?, ?"), qx::db::Params(QVariantList{1, 0}))
                          .value(0)
                          .toInt();
    qx::TKontekstNowegoDW k;
    for (const qx::assets::PozycjaAmortyzacji& o : p.Pozycje)
        k.MyCreator.ListaOpisow << qx::TPozycjeOpis{o.Nazwa, o.Kwota, o.IdZapisu, o.IdSrodka};
    const int pozycje = int(k.MyCreator.ListaOpisow.size());
    k.IdZrodla = zrodloAmortyzacji(c);
    k.IdZdarzenia = zdarzenie;
    k.Opis1 = qx::assets::OpisDowoduAmortyzacji(miesiac);
    qx::vehicles::ZapiszPozycjeZKontekstu(c, dowod, k);
    qx::vehicles::NaglowekDowodu n;
    n.Id = dowod;
    n.Numer = QStringLiteral("ST 1/2024");
    n.Data = kMarzec;
    n.IdZrodla = k.IdZrodla;
    n.IdZdarzenia = zdarzenie;
    n.Opis1 = k.Opis1;
    n.Nazwa = QStringLiteral("Dowód wewnętrzny");
    n.Status = 4;
    qx::vehicles::ZapiszNaglowekDowodu(c, n);
    if (qx::assets::AmortyzacjaMiesiacaST(c, 1, kMarzec) != kAssets)
        fail("the month booked another number of instalments");
    t.commit();
    return pozycje;
}

void wholeActionBench(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    int pozycje = 0;
    for (auto _ : state) {
        state.PauseTiming();
        planAgain(f);
        state.ResumeTiming();
        pozycje = wholeAction(c);
    }
    if (pozycje != kAssets)
        fail("the document has another number of items");
    state.counters["rows"] = double(pozycje);
}

// The same rows written plainly: the instalments' document amounts, the
// document, its items from the instalments, its amount, the booking.
void wholeActionBare(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    const qx::db::Params miesiac(QVariantList{QDate(2024, 3, 1), kMarzec});
    for (auto _ : state) {
        state.PauseTiming();
        planAgain(f);
        state.ResumeTiming();
        qx::db::Transaction t(c);
        c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET KWOTA_DW = ABS(WARTOSC_OPERACJI), ID_ZAPISU = 0 "
                              "WHERE RODZAJ IN (4, 6) AND DATA_OPERACJI >= ? AND DATA_OPERACJI <= ?"),
               miesiac, kNoTimeout);
        const int dowod = c.exec(QStringLiteral("INSERT INTO RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, NUMER, DATA, ID_ZRODLA, "
                                                "OPIS1, STATUS) SELECT COALESCE(MAX(ID), 0) + 1, 1, 'ST 1/2024', ?, 3, "
                                                "'Amortyzacja', 4 FROM RV_DOWOD_WEWNETRZNY RETURNING ID"),
                                 qx::db::Params(QVariantList{kMarzec}))
                              .value(0)
                              .toInt();
        c.exec(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, NR_POZYCJI, TEKST, "
                              "ILOSC, KWOTA, ID_ZAPISU, ID_SRODKA) SELECT ?, s.LICZBA_PORZADKOWA, s.NAZWA, 0, "
                              "o.KWOTA_DW, 0, s.ID FROM RV_ST_OPERACJA o JOIN RV_SRODEK_TRWALY s ON s.ID = o.ID_SRODKA "
                              "WHERE o.RODZAJ IN (4, 6) AND o.DATA_OPERACJI >= ? AND o.DATA_OPERACJI <= ?"),
               qx::db::Params(QVariantList{dowod, QDate(2024, 3, 1), kMarzec}), kNoTimeout);
        c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET KWOTA = (SELECT SUM(KWOTA) FROM "
                              "RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?) WHERE ID = ?"),
               qx::db::Params(QVariantList{dowod, dowod}), kNoTimeout);
        c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 3, Z_PLANU = 1 WHERE RODZAJ IN (4, 6) "
                              "AND DATA_OPERACJI >= ? AND DATA_OPERACJI <= ?"),
               miesiac, kNoTimeout);
        t.commit();
    }
    const int pozycje = int(c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO")).value(0).toInt());
    if (pozycje != kAssets)
        fail("the plain document has another number of items");
    state.counters["rows"] = double(pozycje);
}

void depreciation(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    int booked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        planAgain(f);
        state.ResumeTiming();
        qx::db::Transaction t(c);
        booked = qx::assets::AmortyzacjaMiesiacaST(c, 1, kMarzec);
        t.commit();
    }
    if (booked != kAssets) {
        std::fprintf(stderr, "booked %d rows of %d\n", booked, kAssets);
        std::exit(1);
    }
    state.counters["rows"] = double(booked);
}

void bareUpdate(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    for (auto _ : state) {
        state.PauseTiming();
        planAgain(f);
        state.ResumeTiming();
        qt.transaction();
        QSqlQuery q(qt);
        q.prepare(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 3, Z_PLANU = 1 WHERE RODZAJ = 4 AND DATA_OPERACJI = ?"));
        q.addBindValue(kMarzec);
        if (!q.exec()) {
            std::fprintf(stderr, "update: %s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
        qt.commit();
    }
    state.counters["rows"] = double(kAssets);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareUpdate").c_str(), bareUpdate, f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/RV_STAmortyzacja").c_str(), depreciation, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/MonthlyDepreciationAction").c_str(), wholeActionBench, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/MonthlyDepreciationAction/Bare").c_str(), wholeActionBare, f)
            ->Unit(benchmark::kMillisecond);
    });
}

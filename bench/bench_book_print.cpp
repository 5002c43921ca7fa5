// SPDX-License-Identifier: GPL-3.0-or-later
// The flexible "Ksiega" over a firm-year of 200,000 entries (the list's
// statement of the year with the prints' columns, as the book list hands it
// over with its bound values), written line by line into pages with their
// sums, beside the raw ordered select of the list's own statement read to
// its end. Nothing of the text
// is held: the lines are counted as they come. The database is made by the
// program's own schema. SQLite always; PostgreSQL too when QX_TEST_PG_HOST
// names a server.
#include "app/registration.h"
#include "bench_book_year.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "book_browse/book_list/book_list.h"
#include "book_browse/book_list/operations.h"
#include "book_browse/prints/book_reports.h"
#include "platform/db/connection.h"
#include "reports/print_settings.h"
#include "reports/table_report.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 200'000;
const char* const kDatabase = "qx_bench_book_print";
constexpr int kFirm = 1;
constexpr int kNoTimeout = 0;

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    QString sql;       // the list's own statement
    QString printed;   // the same rows as the book list hands them to its prints
    QVariantMap values;
};

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("print.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.begin();
    qx::bench::FirmyKsiegi(c, 2);
    qx::bench::ZapisyRokuKsiegi(c, engine, 1, kEntries, kFirm, 2014);
    qx::bench::ZapisyRokuKsiegi(c, engine, kEntries + 1, kEntries / 2, 2, 2014);
    c.commit();
    c.exec(QStringLiteral("analyze"), {}, kNoTimeout);
    const auto z = qx::book_browse::ZapytanieListyKsiegiRodzaju(1);
    const QString warunek =
        QStringLiteral(" where ") + z.FiltrGlowny + QStringLiteral(" and data_zapisu >= :od and data_zapisu < :do");
    f->sql = qx::book_browse::ZapytanieWydrukuKsiegi(z.Zrodlo + warunek);
    f->printed = qx::book_browse::ZapytanieWydrukuKsiegi(qx::book_browse::ZrodloWydrukuKsiegi() + warunek);
    f->values = {{QStringLiteral("firma"), kFirm},
                 {QStringLiteral("od"), QDate(2014, 1, 1)},
                 {QStringLiteral("do"), QDate(2015, 1, 1)}};
    return f;
}

void rawSelect(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    for (auto _ : state) {
        qint64 n = 0;
        for (auto r = c.exec(f->sql, qx::db::Params(f->values)); !r.eof(); r.next()) {
            for (int i = 0; i < r.columnCount(); ++i)
                benchmark::DoNotOptimize(r.value(i));
            ++n;
        }
        if (n != kEntries)
            state.SkipWithError("the year's rows are wrong");
    }
}

void flexibleKsiega(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Browse);
    qx::book_browse::TDaneWydrukuKsiegi d;
    d.IdFirmy = kFirm;
    d.Rok = 2014;
    d.Miesiac = 1;
    d.NazwaPelna = QStringLiteral("Firma 1");
    d.NowyWzor = true;
    d.ZapytanieListy = f->printed;
    d.Wartosci = f->values;
    const QVariantList p = qx::book_browse::ParametryWydrukuKsiegi(1, d, false);
    qx::OpcjeDrukowania o;
    o.CMakePages = true;
    const QVariantList s = qx::UstawieniaWydruku(o, qx::WyjscieWydruku{2});
    for (auto _ : state) {
        qint64 lines = 0;
        qx::LinieTabeli(qx::book_browse::TabelaKsiegi(c, p), s).wypisz(0, [&lines](const QString& l) {
            benchmark::DoNotOptimize(l.size());
            ++lines;
        });
        if (lines < kEntries)
            state.SkipWithError("the text misses rows");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        benchmark::RegisterBenchmark((name + "/BareOrderedSelect").c_str(), rawSelect, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/FlexibleKsiegaOfTheYear").c_str(), flexibleKsiega, f)
            ->Unit(benchmark::kMillisecond);
    });
}

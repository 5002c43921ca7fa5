// SPDX-License-Identifier: GPL-3.0-or-later
// The book's numbering over 1,000,000 entries of 50 firms: one draw of the
// next book number (inside a transaction, with its period lock) beside one
// indexed max() of the same month, and renumbering a firm-year of 100,000
// entries beside one raw ROW_NUMBER() update of the same rows. The
// database is made by the program's own schema. SQLite always; PostgreSQL
// too when QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "book/numbering/numbering.h"
#include "book/numbering/renumbering.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kEntries = 1'000'000;
constexpr int kFirms = 50;
constexpr int kYear = 100'000;   // the entries of firm 1, all in 2013
const char* const kDatabase = "qx_bench_numeracja";

struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    qx::db::Engine engine;
    int order = 1;
};

// Rows made by one statement: firm 1 its 100,000 in 2013, the other 49
// firms the rest spread over 2013 and 2014, each with its number in the
// month and a document number out of step with the ID.
QString rowsStatement(qx::db::Engine engine)
{
    const QString series = engine == qx::db::Engine::SQLite
                               ? QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) ")
                               : QStringLiteral("WITH s(i) AS (SELECT generate_series(1, %1)) ");
    const QString day = engine == qx::db::Engine::SQLite
                            ? QStringLiteral("date('2013-01-01', '+' || (CASE WHEN i <= %2 THEN (i * 365) / %2 ELSE i % 730 END) || ' days')")
                            : QStringLiteral("DATE '2013-01-01' + CAST(CASE WHEN i <= %2 THEN (i * 365) / %2 ELSE i % 730 END AS INTEGER)");
    return (series + QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, KOLUMNA, "
                                    "KIERUNEK, NR_DOKUMENTU, NR_ZAPISU_KSIEGI) SELECT i, "
                                    "CASE WHEN i <= %2 THEN 1 ELSE 2 + i % 49 END, d, d, 7, 1 + i % 2, "
                                    "'FV/' || CAST((CAST(i AS BIGINT) * 7919) % 100003 AS VARCHAR(20)), i % 1500 + 1 "
                                    "FROM (SELECT i, ") + day + QStringLiteral(" AS d FROM s) x"))
        .arg(kEntries)
        .arg(kYear);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->engine = engine;
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("numeracja.qxdb"), QLatin1String(kDatabase));
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.setCommandTimeout(0);
    c.begin();
    for (int firma = 1; firma <= kFirms; ++firma) {
        // Firm 1 numbers its book over the year, the others by month.
        c.exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_TRYB_NUMERACJI, RV_NUMER_STARTOWY) VALUES (?, ?, ?, 1)"),
               qx::db::Params(QVariantList{firma, QStringLiteral("Firma %1").arg(firma), firma == 1 ? 2 : 1}));
        c.exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, 2010, 1)"),
               qx::db::Params(QVariantList{firma, firma}));
    }
    c.exec(rowsStatement(engine));
    c.commit();
    c.exec(engine == qx::db::Engine::SQLite ? QStringLiteral("analyze") : QStringLiteral("analyze RV_ZAPIS"));
    return f;
}

void bareMax(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    QSqlQuery q(qt);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT MAX(NR_ZAPISU_KSIEGI) FROM RV_ZAPIS WHERE ID_FIRMY = ? AND DATA_ZAPISU BETWEEN ? AND ? "
                             "AND KOLUMNA > 0"));
    for (auto _ : state) {
        q.addBindValue(7);
        q.addBindValue(QStringLiteral("2013-06-01"));
        q.addBindValue(QStringLiteral("2013-06-30"));
        q.exec();
        q.next();
        benchmark::DoNotOptimize(q.value(0).toInt());
    }
}

// As the save draws: inside its transaction, the lock held to its end.
void draw(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    qx::book::DaneNumeracji d;
    d.IdFirmy = 7;
    d.DataZapisu = QDate(2013, 6, 15);
    d.DataUzyskaniaPrzychodu = d.DataZapisu;
    for (auto _ : state) {
        qx::db::Transaction t(c);
        benchmark::DoNotOptimize(qx::book::NrKsiegowaniaPobierz(c, d).Ksiega);
        t.rollback();
    }
}

// Each run takes the other order, so every run moves the numbers.
QString rawRenumbering(int order)
{
    return QStringLiteral("UPDATE RV_ZAPIS SET NR_ZAPISU_KSIEGI = n.NR FROM (SELECT ID AS ID_N, ROW_NUMBER() OVER "
                          "(ORDER BY DATA_ZAPISU, ")
           + (order == 1 ? QStringLiteral("NR_DOKUMENTU, ID") : QStringLiteral("ID"))
           + QStringLiteral(") AS NR FROM RV_ZAPIS WHERE ID_FIRMY = 1 AND DATA_ZAPISU BETWEEN '2013-01-01' AND "
                            "'2013-12-31') n WHERE RV_ZAPIS.ID = n.ID_N");
}

void bareRenumbering(benchmark::State& state, Fixture* f)
{
    QSqlDatabase& qt = f->db->connection(qx::db::LogicalConnection::Edit).qt();
    for (auto _ : state) {
        f->order = 3 - f->order;
        QSqlQuery q(qt);
        if (!q.exec(rawRenumbering(f->order)))
            state.SkipWithError("raw update failed");
    }
}

void renumbering(benchmark::State& state, Fixture* f)
{
    auto& c = f->db->connection(qx::db::LogicalConnection::Edit);
    c.setCommandTimeout(0);
    for (auto _ : state) {
        f->order = 3 - f->order;
        qx::book::RenumerujZapisy(c, 1, 0, QDate(2013, 1, 1), f->order);
    }
}

} // namespace

// Each figure as a multiple of the bare one it stands beside.
class PairRatios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                times_[r.run_name.function_name] = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond ? 1e6 : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* engine : {"SQLite", "PostgreSQL"})
            for (const auto& [figure, bare] : {std::pair{"/Draw", "/BareIndexedMax"},
                                                std::pair{"/Renumbering", "/BareRowNumberUpdate"}}) {
                const std::string a = std::string(engine) + figure;
                const std::string b = std::string(engine) + bare;
                if (times_.count(a) && times_.count(b))
                    std::printf("%-40s %6.2f x %s\n", a.c_str(), times_[a] / times_[b], b.c_str());
            }
    }

private:
    std::map<std::string, double> times_;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    std::vector<std::unique_ptr<Fixture>> fixtures;
    for (const auto& [engine, name] : qx::bench::benchEngines()) {
        fixtures.push_back(makeFixture(engine, folder));
        Fixture* f = fixtures.back().get();
        benchmark::RegisterBenchmark((name + "/BareIndexedMax").c_str(), bareMax, f);
        benchmark::RegisterBenchmark((name + "/Draw").c_str(), draw, f);
        benchmark::RegisterBenchmark((name + "/BareRowNumberUpdate").c_str(), bareRenumbering, f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/Renumbering").c_str(), renumbering, f)->Unit(benchmark::kMillisecond);
    }
    PairRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fixtures.clear();
    return 0;
}

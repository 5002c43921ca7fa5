// SPDX-License-Identifier: GPL-3.0-or-later
// The task plan's procedure RV_ListaNaDzis over 200,000 tasks of 2,000
// firms beside a bare select of the rows its rule keeps; and the
// generation of 1,000 daily schedules of a firm each over a year
// (GenerujHarmonogramy, what the daily extension runs: 366,000 tasks)
// beside one bare INSERT ... SELECT of the same rows. The database is made
// by the program's own schema. SQLite always; PostgreSQL too when
// QX_TEST_PG_HOST names a server.
#include "app/registration.h"
#include "bench_profile.h"
#include "bench_ratios.h"
#include "schedules/schedule_procedures.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// Schedule number i is given to firm i + 1, so kSchedules must not exceed kFirms.
constexpr int kFirms = 2'000;
constexpr int kTasksPerFirm = 100;
constexpr int kSchedules = 1'000;
// The seeded tasks carry schedule id 0 and the schedules take 900001 to 902000 at most 901000
// here, so "id >= kFirstSchedule" picks out just the generated rows for clearing and counting.
constexpr qlonglong kFirstSchedule = 900001;
// 2024 is a leap year; this must agree with the schedules' date range and with the rows of
// QXB_DNI, or checkGenerated rejects the run.
constexpr int kDays = 366;
// On PostgreSQL this database is dropped and created at each start. The name goes into the SQL
// unquoted, where the server folds it to lower case, while the connection uses it as written: keep
// it lower case.
const char* const kDatabase = "qx_bench_harmonogramy";
// A fixed day, so the share of due and overdue tasks is the same whenever the benchmark runs.
const QDate kDzis(2024, 6, 10);

// RunOnEngines owns the fixtures until the benchmarks have ended, so the registered functions may
// hold plain pointers to them.
struct Fixture {
    std::unique_ptr<qx::db::Database> db;
    QList<qlonglong> schedules;
};

qx::db::Connection& edit(Fixture* f)
{
    return f->db->connection(qx::db::LogicalConnection::Edit);
}

std::unique_ptr<Fixture> makeFixture(qx::db::Engine engine, QTemporaryDir& folder)
{
    auto f = std::make_unique<Fixture>();
    f->db = qx::bench::ProgramDatabase(engine, folder, QStringLiteral("harmonogramy.qxdb"), QLatin1String(kDatabase));
    auto& c = edit(f.get());
    // Set before the transaction begins, so it holds for the session: each commit waits until the
    // log is flushed, and both the generation and its bare run pay for that.
    if (engine == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("set synchronous_commit = on"));
    // One transaction for the whole load; otherwise each of the 200,000 task inserts would commit
    // on its own.
    c.begin();
    for (int i = 1; i <= kFirms; ++i)
        c.exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, PELTO, RV_MIESIAC_AKTUALNY) values (?, ?, 1, ?)"),
               qx::db::Params(QVariantList{i, QStringLiteral("Firma %1").arg(i, 5, 10, QLatin1Char('0')),
                                           QDate(2024, 1, 1)}));
    // A year of tasks around the day: most not due yet, some overdue,
    // performed, checked or approved.
    for (int i = 1; i <= kFirms; ++i)
        for (int t = 0; t < kTasksPerFirm; ++t) {
            // Offsets run from -180 to 184 days. As 37 and 365 share no factor, a firm's 100 tasks
            // fall on different days; firm 1 with t = 0 gives -179, that is 2023-12-14.
            const QDate plan = kDzis.addDays((t * 37 + i) % 365 - 180);
            // Ten states, each met ten times per firm: 0 to 6 leave the task open, 7 is performed,
            // 8 also checked, 9 also approved.
            const int stan = (t + i) % 10;
            c.exec(QStringLiteral("insert into RV_HARMONOGRAM (IDWIERSZAHARMONOGRAMU, IDFIRMYUDZIALOWCA, CZYFIRMA, "
                                  "NAZWAAKCJI, DATAPLANOWANA, DATAPRZYPOMNIENIA, IDWYKONANIA, IDSPRAWDZENIA, "
                                  "IDZATWIERDZENIA, DATAZATWIERDZENIA) values (0, ?, 1, 'Zadanie', ?, ?, ?, ?, ?, ?)"),
                   qx::db::Params(QVariantList{i, plan, plan.addDays(-5), stan > 6 ? 1 : 0, stan > 7 ? 1 : 0,
                                               stan > 8 ? 1 : 0, plan}));
        }
    // The day is extended already: the figures are the plan's alone.
    c.exec(QStringLiteral("insert into RV_HARMONOGRAM_ROZSZERZENIE (DATAROZSZERZENIA) values (?)"),
           qx::db::Params(QVariantList{kDzis}));
    // A daily schedule through 2024 for each of the first 1,000 firms.
    for (int i = 0; i < kSchedules; ++i) {
        const qlonglong id = kFirstSchedule + i;
        c.exec(QStringLiteral("insert into RV_ZDARZENIE_ZAPLANOWANE (ID, NAZWAAKCJI, DATAPOCZATKOWA, DATAKONCOWA, "
                              "TRYBURUCHAMIANIA, OMIJAJSBNDWOLNE, WYPRZEDZENIE, CZYFIRMA) values (?, 'Codzienny', ?, ?, "
                              "1, 0, 5, 1)"),
               qx::db::Params(QVariantList{id, QDate(2024, 1, 1), QDate(2024, 12, 31)}));
        c.exec(QStringLiteral("insert into RV_FIRMY_HARMONOGRAMU (IDHARMONOGRAMU, IDFIRMYUDZIALOWCA) values (?, ?)"),
               qx::db::Params(QVariantList{id, i + 1}));
        f->schedules.append(id);
    }
    // The plain reference's days with their reminders.
    c.exec(QStringLiteral("create table QXB_DNI (DZIEN DATE, PRZYPOMNIENIE DATE)"));
    // The loop stops at 2025-01-01, after 366 rows; the first reminder is 2023-12-27.
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
        c.exec(QStringLiteral("insert into QXB_DNI (DZIEN, PRZYPOMNIENIE) values (?, ?)"),
               qx::db::Params(QVariantList{d, d.addDays(-5)}));
    // The commit has to come before SettleTables, since PostgreSQL refuses VACUUM inside a
    // transaction block.
    c.commit();
    qx::bench::SettleTables(c, {"FIRMA", "RV_HARMONOGRAM", "RV_ZDARZENIE_ZAPLANOWANE", "RV_FIRMY_HARMONOGRAMU", "QXB_DNI"});
    return f;
}

// With this data an unperformed task is kept up to five days ahead, through its reminder: offset 5
// passes, offset 6 does not. The approval limit drops no seeded row, as the oldest approval is 180
// days back and the limit 365.
const QString kRegula = QStringLiteral(
    "(h.IDWYKONANIA <> 0 or h.DATAPLANOWANA <= :dzis or h.DATAPRZYPOMNIENIA <= :dzis) "
    "and (h.IDZATWIERDZENIA = 0 or h.DATAZATWIERDZENIA >= :granica)");

// The result already stands on its first row, hence the eof test before any next(); an empty
// result gives 0. Turning each value into text makes both sides of a comparison pay for the full
// fetch.
qint64 readAll(qx::db::Result r)
{
    qint64 n = 0;
    const int columns = r.columnCount();
    for (; !r.eof(); r.next())
        for (int i = 0; i < columns; ++i)
            n += r.value(i).toString().size();
    return n;
}

void bareRule(benchmark::State& state, Fixture* f)
{
    const qx::db::Params p(QVariantMap{{QStringLiteral("dzis"), kDzis}, {QStringLiteral("granica"), kDzis.addDays(-365)}});
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(edit(f).exec(
            QStringLiteral("select h.* from RV_HARMONOGRAM h where ") + kRegula, p)));
}

// Read through the same readAll as bareRule, so the ratio shows the cost of the procedure and not
// of the reading.
void taskList(benchmark::State& state, Fixture* f)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readAll(edit(f).exec(QStringLiteral("exec RV_ListaNaDzis ?"), qx::db::Params(QVariantList{kDzis}))));
}

// The generated rows go outside the timing; on PostgreSQL their dead rows
// too, so that each round writes into the same table.
void clearGenerated(Fixture* f)
{
    auto& c = edit(f);
    c.exec(QStringLiteral("delete from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU >= ?"),
           qx::db::Params(QVariantList{kFirstSchedule}), 0);
    // VACUUM needs the connection to be outside a transaction, so callers clear before they open
    // theirs.
    if (c.engine() == qx::db::Engine::PostgreSQL)
        c.exec(QStringLiteral("vacuum RV_HARMONOGRAM"), {}, 0);
}

// Called after the timed loop, it sees the last round's rows only, because each round clears those
// before it. The count expected is 1,000 x 366 = 366,000.
void checkGenerated(Fixture* f, benchmark::State& state)
{
    const qint64 n = edit(f).exec(QStringLiteral("select count(*) from RV_HARMONOGRAM where IDWIERSZAHARMONOGRAMU >= ?"),
                                  qx::db::Params(QVariantList{kFirstSchedule}))
                         .value(0)
                         .toLongLong();
    if (n != qint64(kSchedules) * kDays)
        state.SkipWithError("the generation wrote another number of rows");
    state.counters["rows"] = double(n);
}

void bareInsertSelect(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        state.PauseTiming();
        clearGenerated(f);
        state.ResumeTiming();
        auto& c = edit(f);
        // Opened after the clearing and committed before the round ends, so the commit is part of
        // the time measured.
        qx::db::Transaction t(c);
        // The two tables are joined without a condition between them, so each schedule's firm
        // meets each day.
        c.exec(QStringLiteral("insert into RV_HARMONOGRAM (IDWIERSZAHARMONOGRAMU, IDFIRMYUDZIALOWCA, CZYFIRMA, "
                              "IDZDARZENIAWEWNETRZNEGO, NAZWAAKCJI, DATAPLANOWANA, DATAPRZYPOMNIENIA, IDWYKONANIA, "
                              "IDSPRAWDZENIA, IDZATWIERDZENIA, ODRZUCONY, RECZNIEMODYFIKOWANY) "
                              "select f.IDHARMONOGRAMU, f.IDFIRMYUDZIALOWCA, 1, 0, 'Codzienny', d.DZIEN, d.PRZYPOMNIENIE, "
                              "0, 0, 0, 0, 0 from RV_FIRMY_HARMONOGRAMU f, QXB_DNI d where f.IDHARMONOGRAMU >= ?"),
               qx::db::Params(QVariantList{kFirstSchedule}), 0);
        t.commit();
    }
    checkGenerated(f, state);
}

void generation(benchmark::State& state, Fixture* f)
{
    for (auto _ : state) {
        state.PauseTiming();
        clearGenerated(f);
        state.ResumeTiming();
        // No transaction is opened around the call here, so the figure holds whatever committing
        // the generation does itself.
        benchmark::DoNotOptimize(qx::schedules::GenerujHarmonogramy(edit(f), f->schedules, kDzis));
    }
    checkGenerated(f, state);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qx::registerProgramServices();
    return qx::bench::RunOnEngines<Fixture>(argc, argv, makeFixture, [](const std::string& name, Fixture* f) {
        // Names matter to RatiosToBare: one beginning with "/Bare" after the engine is the common
        // reference, which TaskListForToday falls back on. The two selects are also registered
        // ahead of the generation, whose last round leaves its rows in the table they read.
        benchmark::RegisterBenchmark((name + "/BareRuleSelect").c_str(), bareRule, f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/TaskListForToday").c_str(), taskList, f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/Generate1000DailySchedules").c_str(), generation, f)
            ->Unit(benchmark::kMillisecond);
        // The "/Bare" ending on the generation's exact name makes this its own reference, used in
        // place of the common one.
        benchmark::RegisterBenchmark((name + "/Generate1000DailySchedules/Bare").c_str(), bareInsertSelect, f)
            ->Unit(benchmark::kMillisecond);
    });
}

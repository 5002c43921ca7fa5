// SPDX-License-Identifier: GPL-3.0-or-later
// The history purge of the session start: opening a session's database
// (the schema check included) and purging with no entry past the limit,
// beside the same with 20,000 entries past it. SQLite always; PostgreSQL too
// when QX_TEST_PG_HOST (QX_TEST_PG_PORT, QX_TEST_PG_USER) names a server.
#include "bench_profile.h"
#include "core/data/data_module.h"
#include "core/history/history.h"
#include "core/settings/program_options.h"
#include "schema/schema.h"
#include "schema/session_steps.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kOld = 20'000;

struct Target {
    qx::db::ConnectionProfile profile;
    qx::db::OpenOptions options;
};

void addOldEntries(qx::db::Connection& c, int n)
{
    qx::db::Transaction t(c);
    const QDateTime old(QDate::currentDate().addDays(-800), QTime(10, 0));
    for (int i = 0; i < n; ++i)
        c.exec(QStringLiteral("INSERT INTO RV_HISTORIA (IDTypu, TypOperacji, IDOryginalu, IDUzytkownika, "
                              "DataModyfikacji) VALUES (8, 1, ?, 2000, ?)"),
               qx::db::Params(QVariantList{i + 1, old}));
}

// What the start does with the database: open it, then purge.
void startUp(benchmark::State& state, Target* target, int old)
{
    qx::OpcjeProgramu.UsuwajHistorie = 1;
    qx::OpcjeProgramu.PoIluDniachUsunac = 365;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto db = qx::schema::openDatabase(target->profile, target->options);
            addOldEntries(db->connection(qx::db::LogicalConnection::Edit), old);
        }
        state.ResumeTiming();
        std::shared_ptr<qx::db::Database> db = qx::schema::openDatabase(target->profile, target->options);
        qx::TDataM dm;
        dm.AttachSessionDatabase(db);
        const int gone = qx::UsunStaraHistorie(dm, nullptr);
        if (gone != old)
            state.SkipWithError("wrong number purged");
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nStart-up with %d entries past the limit against none (bar: 2 x):\n", kOld);
        for (const char* engine : {"SQLite", "PostgreSQL"}) {
            const auto none = times_.find(std::string(engine) + "/StartUpNoOldHistory");
            const auto many = times_.find(std::string(engine) + "/StartUp20000OldHistory");
            if (none != times_.end() && many != times_.end() && none->second > 0)
                std::printf("  %-10s %8.2f ms against %8.2f ms  %6.2f x\n", engine, many->second, none->second,
                            many->second / none->second);
        }
    }
private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    qx::schema::registerHistorySchemaSteps();
    QTemporaryDir folder;
    std::vector<std::pair<const char*, std::unique_ptr<Target>>> targets;
    for (auto engine : {qx::db::Engine::SQLite, qx::db::Engine::PostgreSQL}) {
        if (engine == qx::db::Engine::PostgreSQL && qEnvironmentVariableIsEmpty("QX_TEST_PG_HOST"))
            continue;
        auto t = std::make_unique<Target>();
        t->profile = qx::bench::benchProfile(engine, folder, QStringLiteral("bench_history.qxdb"), t->options);
        if (engine == qx::db::Engine::PostgreSQL) {
            // A database of its own, made afresh.
            auto admin = qx::db::Database::open(t->profile, t->options);
            admin->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("DROP DATABASE IF EXISTS qx_bench_history"));
            admin->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("CREATE DATABASE qx_bench_history"));
            t->profile.database = QStringLiteral("qx_bench_history");
        }
        targets.emplace_back(engine == qx::db::Engine::SQLite ? "SQLite" : "PostgreSQL", std::move(t));
    }
    for (auto& [name, t] : targets) {
        Target* target = t.get();
        benchmark::RegisterBenchmark((std::string(name) + "/StartUpNoOldHistory").c_str(),
                                     [target](benchmark::State& s) { startUp(s, target, 0); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(name) + "/StartUp20000OldHistory").c_str(),
                                     [target](benchmark::State& s) { startUp(s, target, kOld); })
            ->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ratio of each figure to the bare read beside which it stands.
#include "bench_profile.h"
#include "schema/schema.h"
#include <benchmark/benchmark.h>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace qx::bench {

// The console report followed, per engine, by each benchmark's time as a
// multiple of its own bare run ("<engine>/<name>/Bare", the same work done
// bare) where it has one, else of the engine's "<engine>/Bare..." one; and
// of its painted bare run ("<engine>/<name>/BarePainted", the bare work
// shown by a plain view) where it has one.
class RatiosToBare : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean")
                times_[plain(r.benchmark_name())] = r.GetAdjustedRealTime();
            else if (r.aggregate_name == "median")
                medians_[plain(r.benchmark_name())] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* engine : {"SQLite", "PostgreSQL"}) {
            std::string common;
            for (const auto& [name, time] : times_)
                if (name.rfind(std::string(engine) + "/Bare", 0) == 0)
                    common = name;
            for (const auto& [name, time] : times_) {
                if (name.rfind(std::string(engine) + "/", 0) != 0 || name == common ||
                    endsWith(stem(name), kBare) || endsWith(stem(name), kPainted))
                    continue;
                const std::string own = reference(name, kBare);
                const bool hasOwn = times_.count(own) > 0;
                if (hasOwn || !common.empty())
                    printRatio(name, hasOwn ? own : common, hasOwn ? "its bare run" : "bare select");
                const std::string painted = reference(name, kPainted);
                if (times_.count(painted))
                    printRatio(name, painted, "its painted bare run");
            }
        }
    }

private:
    static constexpr const char* kBare = "/Bare";
    static constexpr const char* kPainted = "/BarePainted";
    // With repetitions the median's ratio follows the mean's: on a busy
    // machine a slow repetition moves the mean of one figure alone.
    void printRatio(const std::string& name, const std::string& bare, const char* what)
    {
        std::printf("%-60s %6.2f x %s", name.c_str(), times_[name] / times_[bare], what);
        const std::string median = stem(name) + "_median";
        const std::string bareMedian = stem(bare) + "_median";
        if (name != stem(name) && medians_.count(median) && medians_.count(bareMedian))
            std::printf("   (median %.2f)", medians_[median] / medians_[bareMedian]);
        std::printf("\n");
    }
    // The name of a figure's reference: its stem, the reference's suffix,
    // then the mean's suffix where the figure has it.
    static std::string reference(const std::string& name, const char* suffix)
    {
        return stem(name) + suffix + name.substr(stem(name).size());
    }
    static bool endsWith(const std::string& s, const std::string& end)
    {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
    // The name without the parts a fixed count of iterations or
    // repetitions adds ("/iterations:8", "/repeats:5"), so that a figure
    // and its references match by name whatever their counts.
    static std::string plain(std::string name)
    {
        for (const char* part : {"/iterations:", "/repeats:"}) {
            for (std::size_t at = name.find(part); at != std::string::npos; at = name.find(part)) {
                std::size_t end = at + std::strlen(part);
                while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])))
                    ++end;
                name.erase(at, end - at);
            }
        }
        return name;
    }
    // The name without the suffix of the repetitions' mean.
    static std::string stem(const std::string& name)
    {
        return endsWith(name, "_mean") ? name.substr(0, name.size() - 5) : name;
    }
    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

// A program database made afresh by the program's own schema: the SQLite
// file in the run's folder, or on PostgreSQL a database of its own.
inline std::unique_ptr<qx::db::Database> ProgramDatabase(qx::db::Engine engine, const QTemporaryDir& folder,
                                                         const QString& fileName, const QString& pgDatabase)
{
    qx::db::OpenOptions options;
    qx::db::ConnectionProfile profile = benchProfile(engine, folder, fileName, options);
    if (engine == qx::db::Engine::PostgreSQL) {
        auto admin = qx::db::Database::open(profile, options);
        auto& c = admin->connection(qx::db::LogicalConnection::Edit);
        c.exec(QStringLiteral("drop database if exists %1").arg(pgDatabase));
        c.exec(QStringLiteral("create database %1").arg(pgDatabase));
        profile.database = pgDatabase;
    }
    return qx::schema::openDatabase(profile, options);
}

// The benchmarks on SQLite and, when QX_TEST_PG_HOST names a server, on
// PostgreSQL: `make(engine, folder)` gives each engine's fixture,
// `add(name, fixture)` registers its benchmarks under the engine's name, and
// the report ends with the ratios to the bare read.
template <class Fixture, class Make, class Add>
int RunOnEngines(int& argc, char** argv, Make make, Add add)
{
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    std::vector<std::unique_ptr<Fixture>> fixtures;
    for (const auto& [engine, name] : benchEngines()) {
        fixtures.push_back(make(engine, folder));
        add(name, fixtures.back().get());
    }
    RatiosToBare reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fixtures.clear();
    return 0;
}

} // namespace qx::bench

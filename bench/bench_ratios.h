// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console reporter that, after the usual table, prints every figure of an
// engine as a multiple of that engine's "Bare..." statement: benchmarks named
// "<engine>/<what>", one of them "<engine>/Bare...".
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qx::bench {

class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean")
                times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* engine : {"SQLite", "PostgreSQL"}) {
            std::string bare;
            for (const auto& [name, time] : times_)
                if (name.rfind(std::string(engine) + "/Bare", 0) == 0)
                    bare = name;
            if (bare.empty())
                continue;
            for (const auto& [name, time] : times_)
                if (name.rfind(std::string(engine) + "/", 0) == 0 && name != bare)
                    std::printf("%-60s %6.2f x bare select\n", name.c_str(), time / times_[bare]);
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace qx::bench

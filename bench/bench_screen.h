// SPDX-License-Identifier: GPL-3.0-or-later
// What a QTableView asks of a list for one screen: the display text of every
// cell. The benchmarks of the lists' first screens read it the same way.
#pragma once
#include "framework/grid/browse_model.h"
#include <benchmark/benchmark.h>
#include <algorithm>

namespace qx::bench {

// The display texts of `rows` rows from `firstRow`; their total length keeps
// the reads from being optimised away.
inline qint64 ReadScreen(qx::BrowseModel& m, int rows, int firstRow = 0)
{
    qint64 length = 0;
    const int end = std::min(m.rowCount(), firstRow + rows);
    for (int r = firstRow; r < end; ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            length += m.data(m.index(r, c)).toString().size();
    return length;
}

// A whole first screen; a list shorter than the screen fails the benchmark.
inline void ReadFirstScreen(benchmark::State& state, qx::BrowseModel& m, int rows)
{
    const qint64 length = ReadScreen(m, rows);
    if (m.rowCount() < rows)
        state.SkipWithError("short screen");
    benchmark::DoNotOptimize(length);
}

} // namespace qx::bench

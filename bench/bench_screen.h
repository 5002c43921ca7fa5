// SPDX-License-Identifier: GPL-3.0-or-later
// What a QTableView asks of a list for one screen: the display text of every
// cell of its visible columns. The benchmarks of the lists' first screens
// read it the same way.
#pragma once
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qx::bench {

// The names of a window's shown columns.
inline QStringList ShownNames(const QList<qx::BrowseModel::ShownColumn>& columns)
{
    QStringList names;
    for (const qx::BrowseModel::ShownColumn& c : columns)
        names << c.name;
    return names;
}

// The display texts of `rows` rows from `firstRow` in the columns named
// `shown` (every column when empty), their indexes resolved once as the view
// hides the others once; their total length keeps the reads from being
// optimised away. A name the list does not have is an error.
inline qint64 ReadScreen(qx::BrowseModel& m, int rows, int firstRow = 0, const QStringList& shown = {})
{
    std::vector<int> columns;
    if (shown.isEmpty()) {
        for (int c = 0; c < m.columnCount(); ++c)
            columns.push_back(c);
    }
    for (const QString& name : shown) {
        const int c = m.ColumnIndex(name);
        if (c < 0)
            throw std::invalid_argument("no column " + name.toStdString());
        columns.push_back(c);
    }
    qint64 length = 0;
    const int end = std::min(m.rowCount(), firstRow + rows);
    for (int r = firstRow; r < end; ++r)
        for (const int c : columns)
            length += m.data(m.index(r, c)).toString().size();
    return length;
}

// A whole first screen; a list shorter than the screen fails the benchmark.
inline void ReadFirstScreen(benchmark::State& state, qx::BrowseModel& m, int rows, const QStringList& shown = {})
{
    const qint64 length = ReadScreen(m, rows, 0, shown);
    if (m.rowCount() < rows)
        state.SkipWithError("short screen");
    benchmark::DoNotOptimize(length);
}

// How a window sets up its list's model beyond describing it by its table
// (the e-declarations list reads the shown columns only); none: described.
using SetUpModel = std::function<void(qx::BrowseModel&)>;

inline void DescribeAsWindow(qx::BrowseModel& m, const QList<qx::BrowseModel::ShownColumn>& window,
                             const SetUpModel& asWindow)
{
    if (asWindow)
        asWindow(m);
    else
        m.Describe(window);
}

// A list window's opening, each iteration: a dataset set up by `setUp`, the
// model on it described by the window's table of columns, opened, and its
// first screen read in the table's columns; without a table, every column
// as it comes.
template <class SetUp>
void OpenFirstScreen(benchmark::State& state, SetUp setUp, int rows,
                     const QList<qx::BrowseModel::ShownColumn>& window = {}, const SetUpModel& asWindow = {})
{
    const QStringList shown = ShownNames(window);
    for (auto _ : state) {
        qx::TQXADODataSet ds;
        setUp(ds);
        qx::BrowseModel m(ds);
        DescribeAsWindow(m, window, asWindow);
        m.Open();
        ReadFirstScreen(state, m, rows, shown);
    }
}

// The same first screen read again, each iteration, from a list opened
// once: what a repaint of the window asks of the model's held page.
template <class SetUp>
void ReadHeldScreen(benchmark::State& state, SetUp setUp, int rows, const QList<qx::BrowseModel::ShownColumn>& window,
                    const SetUpModel& asWindow = {})
{
    const QStringList shown = ShownNames(window);
    qx::TQXADODataSet ds;
    setUp(ds);
    qx::BrowseModel m(ds);
    DescribeAsWindow(m, window, asWindow);
    m.Open();
    for (auto _ : state)
        ReadFirstScreen(state, m, rows, shown);
}

// The bare statement of the same work as a list's first screen: the list's
// own statement (source, filter, order) with its bound values and the
// limit of its first page, run on the layer's connection as the list runs
// it (prepared alike), every row fetched and the first `shown` read as text
// cell by cell, as ReadScreen reads them.
inline qint64 BareFirstScreen(qx::db::Connection& c, const QString& sql, const qx::db::Params& params, int shown)
{
    qint64 length = 0;
    int row = 0;
    for (auto r = c.exec(sql, params); !r.eof(); r.next(), ++row) {
        for (int i = 0; i < r.columnCount(); ++i) {
            const QVariant v = r.value(i);
            if (row < shown)
                length += v.toString().size();
        }
    }
    return length;
}

// The statement a list opened on `m` reads its first page with, and its values.
inline std::pair<QString, qx::db::Params> FirstPageStatement(const qx::BrowseModel& m)
{
    qx::db::Params params = m.CurrentParams();
    params.bounded = true;
    return {m.FirstPageSQL(), params};
}

// The statement a list opened on `ds` reads its first page with (its model
// set up as the window has it, when given), run bare on `c` for every
// iteration.
inline void RunFirstPageStatement(benchmark::State& state, qx::TQXADODataSet& ds, qx::db::Connection& c, int shown,
                                  const SetUpModel& asWindow = {})
{
    qx::BrowseModel m(ds);
    if (asWindow)
        asWindow(m);
    m.Open();
    const auto [sql, params] = FirstPageStatement(m);
    for (auto _ : state)
        benchmark::DoNotOptimize(BareFirstScreen(c, sql, params, shown));
}

} // namespace qx::bench

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan of a list's first page, for tests of the indexes its orders read.
#include "framework/grid/browse_model.h"
#include "platform/db/connection.h"
#include <QStringList>

namespace qx::test {

// One line a step: SQLite's EXPLAIN QUERY PLAN, PostgreSQL's EXPLAIN.
// PostgreSQL is told sorting and whole-table scans are dear, so a small
// table shows what the indexes can serve rather than what is cheapest.
inline QString FirstPagePlan(qx::db::Connection& c, const qx::BrowseModel& m)
{
    const bool sqlite = c.engine() == qx::db::Engine::SQLite;
    if (!sqlite)
        for (const char* s : {"SET enable_sort = off", "SET enable_seqscan = off"})
            c.exec(QLatin1String(s));
    qx::db::Params params = m.CurrentParams();
    params.bounded = true;
    QStringList plan;
    for (auto r = c.exec((sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) +
                             m.CurrentSQL() + QStringLiteral(" limit 101"),
                         params);
         !r.eof(); r.next())
        plan << r.value(sqlite ? 3 : 0).toString();
    if (!sqlite)
        for (const char* s : {"RESET enable_sort", "RESET enable_seqscan"})
            c.exec(QLatin1String(s));
    return plan.join(u'\n');
}

} // namespace qx::test

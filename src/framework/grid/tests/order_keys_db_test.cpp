// SPDX-License-Identifier: GPL-3.0-or-later
// The keyset bound of a page beside a list's own filter on the same column:
// on SQLite the index's range starts at the row, not at the filter's bound.
#include "../order_keys.h"
#include "grid_test_fixture.h"
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class OrderKeysTest : public GridTest {};

TEST_P(OrderKeysTest, APageBelowARowSeeksTheIndexAtTheRowNotAtTheListsFilter)
{
    if (GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "a choice of SQLite's planner";
    const QStringList cols{qx::grid::quotedColumn(QStringLiteral("id")), qx::grid::quotedColumn(QStringLiteral("name")),
                           qx::grid::quotedColumn(QStringLiteral("amount"))};
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "above the row" : "below the row");
        const qx::grid::OrderKeys order({{1, false}}, 0, true, true);
        QVariantMap params;
        int counter = 0;
        const QString condition =
            order.beyond(cols, {1200, QStringLiteral("M"), 5}, before, params, counter, false, true);
        // The list's own filter bounds the column widely first, as a year's
        // start bounds the book's date.
        QSqlQuery q(edit().qt());
        ASSERT_TRUE(q.prepare(QStringLiteral("explain select * from (select id, name, amount from grid_rows where "
                                             "name >= :od and name <= :do) qx_l where ")
                              + condition + QStringLiteral(" order by ") + order.orderBy(cols, before)
                              + QStringLiteral(" limit 101")));
        q.bindValue(QStringLiteral(":od"), QStringLiteral("A"));
        q.bindValue(QStringLiteral(":do"), QStringLiteral("Z"));
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.bindValue(u':' + it.key(), it.value());
        ASSERT_TRUE(q.exec());
        // The value last loaded before the index's first seek is its start.
        QString start, seek;
        while (q.next() && seek.isEmpty()) {
            const QString op = q.value(QStringLiteral("opcode")).toString();
            if (op == QLatin1String("Variable"))
                start = q.value(QStringLiteral("p4")).toString();
            else if (op.startsWith(QLatin1String("Seek")))
                seek = op;
        }
        EXPECT_FALSE(seek.isEmpty());
        EXPECT_TRUE(start.startsWith(QLatin1String(":qx_k"))) << qPrintable(start + u' ' + seek);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OrderKeysTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
// A big PostgreSQL result streams and survives other statements on its
// connection. (What a Result costs beside a bare QSqlQuery is measured in
// bench/, not here.)
#include "support/test_database.h"

using namespace qx::db;

namespace {

class StreamingTest : public qx::test::DatabaseTest {};

} // namespace

TEST_P(StreamingTest, BigResultStreamsAndSurvivesNestedStatements)
{
    constexpr int kRows = 100000;
    Connection& b = db().connection(LogicalConnection::Browse);
    edit().exec(QStringLiteral("CREATE TABLE T_S (ID INTEGER NOT NULL PRIMARY KEY)"));
    edit().exec(QStringLiteral("INSERT INTO T_S SELECT generate_series(1, %1)").arg(kRows), {}, 0);
    int rows = 0;
    qlonglong sum = 0;
    for (Result r = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID")); !r.eof(); r.next()) {
        ++rows;
        sum += r.value(0).toLongLong();
        if (rows == 10 || rows == kRows / 2) {
            // Another statement on the same connection while the stream is open.
            Result inner = b.exec(QStringLiteral("SELECT COUNT(*) FROM T_S WHERE ID <= ?"), Params(QVariantList{rows}));
            EXPECT_EQ(inner.value(0).toInt(), rows);
            b.begin();
            b.exec(QStringLiteral("SELECT 1"));
            b.commit();
        }
    }
    EXPECT_EQ(rows, kRows);
    EXPECT_EQ(sum, qlonglong(kRows) * (kRows + 1) / 2);
}

INSTANTIATE_TEST_SUITE_P(Db, StreamingTest, ::testing::Values(Engine::PostgreSQL), qx::test::engineName);

// SPDX-License-Identifier: GPL-3.0-or-later
// A Result is a thin cursor: reading a million rows through it costs about
// what a bare QSqlQuery loop costs, and a big PostgreSQL result streams.
#include "support/test_database.h"
#include <QElapsedTimer>
#include <QSqlQuery>
#include <limits>

using namespace qx::db;

namespace {

class ResultSpeedTest : public qx::test::DatabaseTest {};
class StreamingTest : public qx::test::DatabaseTest {};

} // namespace

TEST_P(ResultSpeedTest, MillionRowsCostAboutABareQueryLoop)
{
    constexpr int kRows = 1000000;
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_BIG (ID INTEGER NOT NULL PRIMARY KEY, N VARCHAR(20), KWOTA BIGINT)"));
    c.exec(QStringLiteral("WITH RECURSIVE G(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM G WHERE I < %1) "
                          "INSERT INTO T_BIG SELECT I, 'wiersz ' || I, I * 100 FROM G").arg(kRows), {}, 0);
    const QString sql = QStringLiteral("SELECT ID, N, KWOTA FROM T_BIG");

    auto bare = [&] {
        QSqlQuery q(c.qt());
        q.setForwardOnly(true);
        EXPECT_TRUE(q.exec(sql));
        qlonglong sum = 0;
        int rows = 0;
        while (q.next()) {
            sum += q.value(0).toLongLong() + q.value(2).toLongLong() + q.value(1).toString().size();
            ++rows;
        }
        EXPECT_EQ(rows, kRows);
        return sum;
    };
    auto layer = [&] {
        qlonglong sum = 0;
        int rows = 0;
        for (Result r = c.exec(sql); !r.eof(); r.next()) {
            sum += r.value(0).toLongLong() + r.value(2).toLongLong() + r.value(1).toString().size();
            ++rows;
        }
        EXPECT_EQ(rows, kRows);
        return sum;
    };
    bare();   // warm the page cache
    // The best of two alternating runs each, so that a busy machine does not decide.
    qint64 bareMs = std::numeric_limits<qint64>::max();
    qint64 layerMs = bareMs;
    for (int round = 0; round < 2; ++round) {
        QElapsedTimer t;
        t.start();
        const qlonglong a = bare();
        bareMs = std::min(bareMs, t.restart());
        const qlonglong b = layer();
        layerMs = std::min(layerMs, t.elapsed());
        EXPECT_EQ(a, b);
    }
    RecordProperty("bare_ms", int(bareMs));
    RecordProperty("result_ms", int(layerMs));
    EXPECT_LE(layerMs, bareMs * 13 / 10 + 300) << "bare " << bareMs << " ms, Result " << layerMs << " ms";
}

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

INSTANTIATE_TEST_SUITE_P(Db, ResultSpeedTest, ::testing::Values(Engine::SQLite), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, StreamingTest, ::testing::Values(Engine::PostgreSQL), qx::test::engineName);

// SPDX-License-Identifier: GPL-3.0-or-later
// A big PostgreSQL result streams and survives other statements on its
// connection; an unbounded query is read through a server-side cursor in
// batches inside a transaction, and outside one when its caller walks it
// while running other statements (Params::held). (What a Result costs
// beside a bare QSqlQuery is measured in bench/, not here.)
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

namespace {

int openCursors(Connection& c)
{
    Params oneRow;
    oneRow.bounded = true;
    return c.exec(QStringLiteral("SELECT COUNT(*) FROM pg_cursors WHERE name LIKE 'qx_c%'"), oneRow).value(0).toInt();
}

void fillRows(Connection& c, int rows)
{
    c.exec(QStringLiteral("CREATE TABLE T_S (ID INTEGER NOT NULL PRIMARY KEY)"));
    c.exec(QStringLiteral("INSERT INTO T_S SELECT generate_series(1, %1)").arg(rows), {}, 0);
    c.exec(QStringLiteral("CREATE TABLE T_LOG (ID INTEGER NOT NULL)"));
}

} // namespace

TEST_P(StreamingTest, LookUpPerRowOnTheSameConnectionReadsThroughACursor)
{
    constexpr int kRows = 5000;   // several batches
    Connection& b = db().connection(LogicalConnection::Browse);
    fillRows(edit(), kRows);
    for (bool inTransaction : {false, true}) {
        if (inTransaction)
            b.begin();
        int rows = 0;
        Params walk;
        walk.held = !inTransaction;
        for (Result r = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID"), walk); !r.eof(); r.next()) {
            ++rows;
            ASSERT_EQ(r.value(0).toInt(), rows);
            Result one = b.exec(QStringLiteral("SELECT ID * 2 FROM T_S WHERE ID = ?"), Params(QVariantList{rows}));
            ASSERT_EQ(one.value(0).toInt(), 2 * rows);
            if (inTransaction)
                b.exec(QStringLiteral("INSERT INTO T_LOG (ID) VALUES (?)"), Params(QVariantList{rows}));
            if (rows == 1500) {
                EXPECT_EQ(openCursors(b), 1) << inTransaction;   // the outer loop's, on the server
                if (inTransaction) {
                    // A savepoint rolled back under the loop leaves the loop alone.
                    b.begin();
                    b.exec(QStringLiteral("INSERT INTO T_LOG (ID) VALUES (-1)"));
                    b.rollback();
                }
            }
        }
        EXPECT_EQ(rows, kRows);
        EXPECT_EQ(openCursors(b), 0) << "closed once read";
        if (inTransaction) {
            EXPECT_EQ(b.exec(QStringLiteral("SELECT COUNT(*) FROM T_LOG WHERE ID > 0")).value(0).toInt(), kRows);
            b.commit();
        }
    }
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_LOG WHERE ID > 0")).value(0).toInt(), kRows);
}

// A held walk that writes into the table it reads sees the rows it began
// with, each once, and every write is committed as it is made; a read with
// nothing run beside it streams, no cursor on the server.
TEST_P(StreamingTest, AHeldWalkWhileWritingSeesItsRows)
{
    constexpr int kRows = 2500;
    Connection& b = db().connection(LogicalConnection::Browse);
    fillRows(edit(), kRows);
    {
        Result r = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID"));
        EXPECT_EQ(r.value(0).toInt(), 1);
        EXPECT_EQ(openCursors(b), 0) << "streamed";
    }
    Params walk;
    walk.held = true;
    int rows = 0;
    for (Result r = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID"), walk); !r.eof(); r.next()) {
        ASSERT_EQ(r.value(0).toInt(), ++rows);
        b.exec(QStringLiteral("INSERT INTO T_S (ID) VALUES (?)"), Params(QVariantList{kRows + rows}));
        if (rows == 1200) {
            EXPECT_EQ(openCursors(b), 1) << "the walk's rows wait on the server";
            EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_S")).value(0).toInt(), kRows + rows)
                << "each write committed at once";
        }
    }
    EXPECT_EQ(rows, kRows);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_S")).value(0).toInt(), 2 * kRows);
}

TEST_P(StreamingTest, TheEndOfTheTransactionKeepsTheRestOfACursorsRows)
{
    constexpr int kRows = 3500;
    Connection& b = db().connection(LogicalConnection::Browse);
    fillRows(edit(), kRows);
    for (bool commit : {true, false}) {
        b.begin();
        Result r = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID"));
        int rows = 0;
        for (; rows < 1200; r.next())
            ASSERT_EQ(r.value(0).toInt(), ++rows);
        if (commit)
            b.commit();
        else
            b.rollback();
        for (; !r.eof(); r.next())
            ASSERT_EQ(r.value(0).toInt(), ++rows);
        EXPECT_EQ(rows, kRows) << commit;
        EXPECT_EQ(openCursors(b), 0);
    }
}

TEST_P(StreamingTest, AFailingRowLeavesTheTransactionUsable)
{
    constexpr int kRows = 2500;
    Connection& b = db().connection(LogicalConnection::Browse);
    fillRows(edit(), kRows);
    for (bool inTransaction : {true, false}) {
        if (inTransaction) {
            b.begin();
            b.exec(QStringLiteral("INSERT INTO T_LOG (ID) VALUES (7)"));
        }
        int rows = 0;
        EXPECT_THROW(
            {
                // Row 1500 divides by zero: in the second batch.
                for (Result r = b.exec(QStringLiteral("SELECT 1 / (ID - 1500) FROM T_S ORDER BY ID")); !r.eof(); r.next())
                    ++rows;
            },
            DbError);
        EXPECT_LT(rows, 1500);
        EXPECT_EQ(b.exec(QStringLiteral("SELECT COUNT(*) FROM T_S")).value(0).toInt(), kRows);
        if (inTransaction)
            b.commit();
    }
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_LOG WHERE ID = 7")).value(0).toInt(), 1);
}

// A cursor let go inside a transaction is closed in the next statement's
// round trip: a batch and a single statement still answer their own
// results, and a CLOSE the server refuses (the cursor closed already)
// costs neither the statement nor the transaction.
TEST_P(StreamingTest, TheOwedCloseGoesWithTheNextStatement)
{
    Connection& b = db().connection(LogicalConnection::Browse);
    fillRows(edit(), 2500);
    Params bounded;
    bounded.bounded = true;
    const struct {
        const char* name;
        bool batch;
        bool closedAlready;
    } cases[] = {{"batch", true, false}, {"statement", false, false},
                 {"batch, cursor closed already", true, true}, {"statement, cursor closed already", false, true}};
    int id = 0;
    for (const auto& k : cases) {
        ++id;
        b.begin();
        {
            Result walk = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID"));
            ASSERT_EQ(walk.value(0).toInt(), 1);
            ASSERT_EQ(openCursors(b), 1) << k.name;
            if (k.closedAlready) {
                const QString name =
                    b.exec(QStringLiteral("SELECT name FROM pg_cursors WHERE name LIKE 'qx_c%'"), bounded).value(0).toString();
                b.exec(QStringLiteral("CLOSE ") + name);
                ASSERT_EQ(openCursors(b), 0) << k.name;
            }
        }
        Params value(QVariantList{id});
        value.bounded = true;
        if (k.batch) {
            const std::vector<Result> r =
                b.execBatch({{QStringLiteral("INSERT INTO T_LOG (ID) VALUES (?)"), Params(QVariantList{id})},
                             {QStringLiteral("SELECT COUNT(*), MAX(ID) * 10 FROM T_LOG WHERE ID <= ?"), value}});
            ASSERT_EQ(r.size(), 2u) << k.name;
            EXPECT_EQ(r[1].value(0).toInt(), id) << k.name;
            EXPECT_EQ(r[1].value(1).toInt(), 10 * id) << k.name;
        } else {
            b.exec(QStringLiteral("INSERT INTO T_LOG (ID) VALUES (?)"), Params(QVariantList{id}));
            EXPECT_EQ(b.exec(QStringLiteral("SELECT ? * 10"), value).value(0).toInt(), 10 * id) << k.name;
        }
        EXPECT_EQ(openCursors(b), 0) << k.name;
        b.commit();
        EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_LOG WHERE ID = ?"), Params(QVariantList{id}))
                      .value(0)
                      .toInt(),
                  1)
            << k.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Db, StreamingTest, ::testing::Values(Engine::PostgreSQL), qx::test::engineName);

// SPDX-License-Identifier: GPL-3.0-or-later
// A big PostgreSQL result streams and survives other statements on its
// connection, inside a transaction or not; an unbounded query is read
// through a server-side cursor in batches when its caller walks it while
// running other statements (Params::held). (What a Result costs beside a
// bare QSqlQuery is measured in bench/, not here.)
#include "support/test_database.h"
#include "error_of.h"
#include <optional>

using namespace qx::db;

namespace {

class StreamingTest : public qx::test::DatabaseTest {};

} // namespace

namespace {

int openCursors(Connection& c)
{
    Params oneRow;
    oneRow.bounded = true;
    return c.exec(QStringLiteral("SELECT COUNT(*) FROM pg_cursors WHERE name LIKE 'qx_c%'"), oneRow).value(0).toInt();
}

} // namespace

// Inside a transaction as outside one: no cursor on the server, and the
// rest of the rows kept when another statement runs before their end.
TEST_P(StreamingTest, BigResultStreamsAndSurvivesNestedStatements)
{
    constexpr int kRows = 100000;
    Connection& b = db().connection(LogicalConnection::Browse);
    edit().exec(QStringLiteral("CREATE TABLE T_S (ID INTEGER NOT NULL PRIMARY KEY)"));
    edit().exec(QStringLiteral("INSERT INTO T_S SELECT generate_series(1, %1)").arg(kRows), {}, 0);
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside");
        if (inTransaction) {
            b.begin();
            b.exec(QStringLiteral("SELECT 1"));   // the transaction's BEGIN has gone
        }
        int rows = 0;
        qlonglong sum = 0;
        for (Result r = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID")); !r.eof(); r.next()) {
            ++rows;
            sum += r.value(0).toLongLong();
            if (rows == 10 || rows == kRows / 2) {
                // Another statement on the same connection while the stream is open.
                EXPECT_EQ(openCursors(b), 0);
                Result inner = b.exec(QStringLiteral("SELECT COUNT(*) FROM T_S WHERE ID <= ?"), Params(QVariantList{rows}));
                EXPECT_EQ(inner.value(0).toInt(), rows);
                b.begin();
                b.exec(QStringLiteral("SELECT 1"));
                b.commit();
            }
        }
        EXPECT_EQ(rows, kRows);
        EXPECT_EQ(sum, qlonglong(kRows) * (kRows + 1) / 2);
        if (inTransaction)
            b.commit();
    }
}

namespace {

void fillRows(Connection& c, int rows)
{
    c.exec(QStringLiteral("CREATE TABLE T_S (ID INTEGER NOT NULL PRIMARY KEY)"));
    c.exec(QStringLiteral("INSERT INTO T_S SELECT generate_series(1, %1)").arg(rows), {}, 0);
    c.exec(QStringLiteral("CREATE TABLE T_LOG (ID INTEGER NOT NULL)"));
}

} // namespace

// A held walk, inside a transaction or not, reads its rows in batches from
// a cursor while the look-ups run; read to its end, the cursor goes at the
// next statement outside a transaction, or with the transaction.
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
        walk.held = true;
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
        if (inTransaction) {
            EXPECT_EQ(b.exec(QStringLiteral("SELECT COUNT(*) FROM T_LOG WHERE ID > 0")).value(0).toInt(), kRows);
            b.commit();
        }
        EXPECT_EQ(openCursors(b), 0) << "closed once read";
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

// Streamed or through a cursor, a read left half-way keeps its rows past
// the end of its transaction.
TEST_P(StreamingTest, TheEndOfTheTransactionKeepsTheRestOfACursorsRows)
{
    constexpr int kRows = 3500;
    Connection& b = db().connection(LogicalConnection::Browse);
    fillRows(edit(), kRows);
    for (bool held : {true, false}) {
        for (bool commit : {true, false}) {
            SCOPED_TRACE(std::string(held ? "held, " : "streamed, ") + (commit ? "commit" : "rollback"));
            b.begin();
            Params walk;
            walk.held = held;
            Result r = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID"), walk);
            int rows = 0;
            for (; rows < 1200; r.next())
                ASSERT_EQ(r.value(0).toInt(), ++rows);
            if (commit)
                b.commit();
            else
                b.rollback();
            for (; !r.eof(); r.next())
                ASSERT_EQ(r.value(0).toInt(), ++rows);
            EXPECT_EQ(rows, kRows);
            EXPECT_EQ(openCursors(b), 0);
        }
    }
}

// A read that fails at a row of its second batch, streamed or held: outside
// a transaction, or inside one where the caller says it may fail, what runs
// next goes on; inside one without that, the failure aborts the
// transaction: its next statement and its commit are refused with the
// failure named, and nothing of it stays.
TEST_P(StreamingTest, AFailingRowLeavesTheTransactionUsable)
{
    constexpr int kRows = 2500;
    Connection& b = db().connection(LogicalConnection::Browse);
    fillRows(edit(), kRows);
    const struct {
        const char* what;
        bool inTransaction;
        bool mayFail;
        bool held;
    } cases[] = {
        {"outside, streamed", false, false, false}, {"outside, held", false, false, true},
        {"may fail, streamed", true, true, false},  {"may fail, held", true, true, true},
        {"aborting, streamed", true, false, false}, {"aborting, held", true, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        edit().exec(QStringLiteral("DELETE FROM T_LOG"));
        if (k.inTransaction) {
            b.begin();
            b.exec(QStringLiteral("INSERT INTO T_LOG (ID) VALUES (7)"));
        }
        int rows = 0;
        Params walk;
        walk.held = k.held;
        {
            std::optional<StatementsMayFail> mayFail;
            if (k.mayFail)
                mayFail.emplace();
            EXPECT_THROW(
                {
                    // Row 1500 divides by zero: in the second batch.
                    for (Result r = b.exec(QStringLiteral("SELECT 1 / (ID - 1500) FROM T_S ORDER BY ID"), walk);
                         !r.eof(); r.next())
                        ++rows;
                },
                DbError);
        }
        EXPECT_LT(rows, 1500);
        const bool usable = !k.inTransaction || k.mayFail;
        if (usable) {
            EXPECT_EQ(b.exec(QStringLiteral("SELECT COUNT(*) FROM T_S")).value(0).toInt(), kRows);
            if (k.inTransaction)
                b.commit();
        } else {
            const DbError refused = qx::db::test::errorOf([&] { b.exec(QStringLiteral("SELECT COUNT(*) FROM T_S")); });
            EXPECT_EQ(refused.nativeCode(), QStringLiteral("25P02"));
            EXPECT_TRUE(refused.message().contains(QStringLiteral("division by zero"))) << refused.message().toStdString();
            EXPECT_EQ(qx::db::test::errorOf([&] { b.commit(); }).nativeCode(), QStringLiteral("25P02"));
            EXPECT_FALSE(b.inTransaction());
        }
        EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_LOG WHERE ID = 7")).value(0).toInt(),
                  k.inTransaction && usable ? 1 : 0);
        EXPECT_EQ(openCursors(b), 0);
    }
}

// A held cursor let go inside a transaction is closed in the round trip of
// the next statement under a savepoint (one that may fail): a batch and a
// single statement still answer their own results, and a CLOSE the server
// refuses (the cursor closed already) costs neither the statement nor the
// transaction. Before a statement without a savepoint no CLOSE goes: the
// cursor goes with the transaction.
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
        bool mayFail;
    } cases[] = {{"batch", true, false, true},
                 {"statement", false, false, true},
                 {"batch, cursor closed already", true, true, true},
                 {"statement, cursor closed already", false, true, true},
                 {"batch without a savepoint", true, false, false},
                 {"statement without a savepoint", false, false, false},
                 {"statement without a savepoint, cursor closed already", false, true, false}};
    int id = 0;
    for (const auto& k : cases) {
        ++id;
        b.begin();
        {
            Params walk;
            walk.held = true;
            Result r = b.exec(QStringLiteral("SELECT ID FROM T_S ORDER BY ID"), walk);
            ASSERT_EQ(r.value(0).toInt(), 1);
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
        {
            std::optional<StatementsMayFail> mayFail;
            if (k.mayFail)
                mayFail.emplace();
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
        }
        EXPECT_EQ(openCursors(b), k.mayFail || k.closedAlready ? 0 : 1) << k.name;
        b.commit();
        EXPECT_EQ(openCursors(b), 0) << k.name;
        EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_LOG WHERE ID = ?"), Params(QVariantList{id}))
                      .value(0)
                      .toInt(),
                  1)
            << k.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Db, StreamingTest, ::testing::Values(Engine::PostgreSQL), qx::test::engineName);

// SPDX-License-Identifier: GPL-3.0-or-later
// Transactions, savepoints and the RAII guard on both engines.
#include "support/test_database.h"

using namespace qx::db;

namespace {

class TransactionTest : public qx::test::DatabaseTest {
public:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!HasFatalFailure())
            edit().exec(QStringLiteral("CREATE TABLE T_W (ID INTEGER NOT NULL PRIMARY KEY, N VARCHAR(20))"));
    }
    using DatabaseTest::edit;
    int count() { return edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_W")).value(0).toInt(); }
    void insert(int id) { edit().exec(QStringLiteral("INSERT INTO T_W (ID) VALUES (?)"), Params(QVariantList{id})); }
};

} // namespace

TEST_P(TransactionTest, NestedLevelsAreSavepoints)
{
    Connection& c = edit();
    c.begin();
    insert(1);
    c.begin();
    EXPECT_EQ(c.transactionDepth(), 2);
    insert(2);
    c.rollback();                  // only row 2 goes
    EXPECT_EQ(c.transactionDepth(), 1);
    c.begin();
    insert(3);
    c.begin();
    insert(4);
    c.commit();
    c.commit();
    EXPECT_EQ(count(), 3);
    c.rollback();                  // the outer level takes everything back
    EXPECT_EQ(c.transactionDepth(), 0);
    EXPECT_EQ(count(), 0);
    EXPECT_THROW(c.commit(), DbError);
}

TEST_P(TransactionTest, GuardCommitsAtScopeEnd)
{
    {
        Transaction tx(edit());
        insert(1);
    }
    EXPECT_FALSE(edit().inTransaction());
    EXPECT_EQ(count(), 1);
}

TEST_P(TransactionTest, GuardRollsBackWhenAnExceptionLeaves)
{
    try {
        Transaction tx(edit());
        insert(1);
        {
            Transaction inner(edit());
            insert(2);
        }
        throw std::runtime_error("przerwane");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(edit().inTransaction());
    EXPECT_EQ(count(), 0);
}

TEST_P(TransactionTest, GuardRollsBackOnRequestAndInsideUnwinding)
{
    {
        Transaction tx(edit());
        insert(1);
        tx.rollback();
    }
    EXPECT_EQ(count(), 0);
    // A guard made while another exception is already in flight commits on normal exit.
    try {
        struct Unwinder {
            TransactionTest* t;
            ~Unwinder()
            {
                Transaction tx(t->edit());
                t->insert(7);
            }
        } u{this};
        throw std::runtime_error("w trakcie");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(count(), 1);
}

TEST_P(TransactionTest, FailingStatementDoesNotAbortTheTransaction)
{
    Connection& c = edit();
    c.begin();
    insert(1);
    EXPECT_THROW(insert(1), DbError);                           // duplicate key
    EXPECT_THROW(c.exec(QStringLiteral("SELECT * FROM T_NIE_MA")), DbError);
    insert(2);                                                  // still usable
    c.commit();
    EXPECT_EQ(count(), 2);
}

// Each way a statement reaches the server fails alone inside a
// transaction: what the caller catches leaves the edit usable with its rows,
// and a failure that leaves the guard still takes the whole edit back.
TEST_P(TransactionTest, AFailureCaughtInsideTheTransactionLeavesItUsable)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "a failed statement aborts a transaction on the server only";
    Connection& c = edit();
    Params page(QVariantList{0});
    page.bounded = true;
    Params one(QVariantList{1});
    one.bounded = true;
    const QString divide = QStringLiteral("SELECT 1 / ? AS N FROM T_W");
    insert(100);
    c.exec(divide, one);   // prepared outside the transaction
    struct Case {
        const char* what;
        QString sql;
        Params params;
    };
    const Case cases[] = {
        {"text with a value", QStringLiteral("INSERT INTO T_W (ID) VALUES (?)"), Params(QVariantList{100})},
        {"prepared page", divide, page},
        {"read through a cursor", divide, Params(QVariantList{0})},
        {"missing table", QStringLiteral("SELECT * FROM T_NIE_MA"), Params()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c.begin();
        insert(1);
        EXPECT_THROW(
            {
                for (Result r = c.exec(k.sql, k.params); !r.eof(); r.next()) {
                }
            },
            DbError);
        insert(2);
        c.commit();
        EXPECT_EQ(count(), 3);
        c.exec(QStringLiteral("DELETE FROM T_W WHERE ID < 100"));
    }
    EXPECT_THROW(
        {
            Transaction t(c);
            insert(1);
            c.exec(divide, page);
        },
        DbError);
    EXPECT_EQ(count(), 1) << "the guard took the edit back";
}

// A statement's time limit set inside a transaction is gone with its
// rollback, and the next statement asking for it gets it again; one set
// outside survives a rollback.
TEST_P(TransactionTest, TheTimeLimitFollowsWhatARollbackTakesBack)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "a session setting of the server";
    Connection& c = edit();
    auto limit = [&](int seconds) {
        return c.exec(QStringLiteral("SELECT current_setting('statement_timeout')"), {}, seconds).value(0).toString();
    };
    EXPECT_EQ(limit(7), QStringLiteral("7s"));
    c.begin();
    EXPECT_EQ(limit(7), QStringLiteral("7s"));
    c.rollback();
    EXPECT_EQ(limit(7), QStringLiteral("7s"));
    c.begin();
    EXPECT_EQ(limit(9), QStringLiteral("9s"));
    c.rollback();
    EXPECT_EQ(limit(9), QStringLiteral("9s"));
    c.begin();
    c.begin();
    EXPECT_EQ(limit(5), QStringLiteral("5s"));
    c.rollback();
    EXPECT_EQ(limit(5), QStringLiteral("5s"));
    c.commit();
    EXPECT_EQ(limit(5), QStringLiteral("5s"));
}

TEST_P(TransactionTest, LockRowReadsTheRowInsideTheTransaction)
{
    insert(5);
    EXPECT_THROW(edit().lockRow(QStringLiteral("T_W"), QStringLiteral("ID"), 5, 1), DbError);   // needs a transaction
    Transaction tx(edit());
    Result row = edit().lockRow(QStringLiteral("T_W"), QStringLiteral("ID"), 5, 1);
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.value(QStringLiteral("ID")).toInt(), 5);
    EXPECT_TRUE(edit().lockRow(QStringLiteral("T_W"), QStringLiteral("ID"), 6, 1).eof());
    for (const char* bad : {"T_W; DROP TABLE T_W", "T_W --", "\"T_W\""}) {
        try {
            edit().lockRow(QString::fromUtf8(bad), QStringLiteral("ID"), 5, 1);
            ADD_FAILURE() << bad;
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Syntax);
        }
    }
    EXPECT_THROW(edit().lockRow(QStringLiteral("T_W"), QStringLiteral("ID = ID OR 1"), 5, 1), DbError);
    // A key with SQL in it is only a value.
    EXPECT_TRUE(edit().lockRow(QStringLiteral("T_W"), QStringLiteral("N"), QStringLiteral("x' OR '1'='1"), 1).eof());
}

TEST_P(TransactionTest, TimedOutWriteLeavesAConsistentState)
{
    Connection& c = edit();
    insert(1);
    c.begin();
    insert(2);
    const QString slowWrite = GetParam() == Engine::SQLite
        ? QStringLiteral("INSERT INTO T_W (ID) WITH RECURSIVE G(I) AS (SELECT 10 UNION ALL SELECT I + 1 FROM G) "
                         "SELECT I FROM G WHERE I < 0")
        : QStringLiteral("INSERT INTO T_W (ID) SELECT 10 FROM pg_sleep(10)");
    try {
        c.exec(slowWrite, {}, 1);
        FAIL() << "the slow write finished";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::StatementTimeout);
    }
    // Either the transaction goes on (PostgreSQL: the statement's savepoint)
    // or the engine ended it (SQLite rolls back an interrupted write), and the
    // layer knows which.
    if (c.inTransaction()) {
        insert(3);
        c.commit();
        EXPECT_EQ(count(), 3);
    } else {
        EXPECT_EQ(count(), 1);
        insert(3);
        EXPECT_EQ(count(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, TransactionTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

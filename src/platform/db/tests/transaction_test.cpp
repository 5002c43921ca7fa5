// SPDX-License-Identifier: GPL-3.0-or-later
// Transactions, savepoints and the RAII guard on both engines.
#include "support/test_database.h"
#include "error_of.h"
#include <functional>
#include <optional>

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

// A statement that fails inside a transaction where its caller says it may
// fail is taken back alone and the transaction goes on, on both engines.
// Without that, on PostgreSQL the failure aborts the transaction: the layer
// refuses its further statements, naming the failure, and its commit, which
// takes everything back; SQLite goes on.
TEST_P(TransactionTest, FailingStatementDoesNotAbortTheTransaction)
{
    Connection& c = edit();
    const bool server = GetParam() == Engine::PostgreSQL;
    for (bool mayFail : {true, false}) {
        SCOPED_TRACE(mayFail ? "may fail" : "not said");
        c.begin();
        insert(1);
        {
            std::optional<StatementsMayFail> guard;
            if (mayFail)
                guard.emplace();
            EXPECT_TRUE(StatementsMayFail::active() == mayFail);
            EXPECT_THROW(insert(1), DbError);                           // duplicate key
            EXPECT_THROW(c.exec(QStringLiteral("SELECT * FROM T_NIE_MA")), DbError);
        }
        EXPECT_FALSE(StatementsMayFail::active());
        if (mayFail || !server) {
            insert(2);                                                  // still usable
            c.commit();
            EXPECT_EQ(count(), 2);
        } else {
            const DbError refused = qx::db::test::errorOf([&] { insert(2); });
            EXPECT_EQ(refused.kind(), ErrorKind::Other);
            EXPECT_EQ(refused.nativeCode(), QStringLiteral("25P02"));
            EXPECT_TRUE(refused.message().contains(QStringLiteral("T_W_PKEY"))) << refused.message().toStdString();
            EXPECT_THROW(c.begin(), DbError);
            EXPECT_EQ(c.transactionDepth(), 1);
            EXPECT_EQ(qx::db::test::errorOf([&] { c.commit(); }).nativeCode(), QStringLiteral("25P02"));
            EXPECT_EQ(c.transactionDepth(), 0);
            EXPECT_EQ(count(), 0) << "nothing of the aborted transaction stays";
        }
        c.exec(QStringLiteral("DELETE FROM T_W"));
    }
}

// A failure inside a nested level is taken back with the level: rolled back,
// or committed (on PostgreSQL the commit then throws and takes the level
// back), the outer level goes on with its own rows; its guard, unwinding,
// takes everything back.
TEST_P(TransactionTest, ANestedLevelTakesBackTheFailureThatAbortedIt)
{
    Connection& c = edit();
    const bool server = GetParam() == Engine::PostgreSQL;
    for (bool commitInner : {false, true}) {
        SCOPED_TRACE(commitInner ? "inner commit" : "inner rollback");
        c.begin();
        insert(1);
        c.begin();
        insert(2);
        EXPECT_THROW(insert(1), DbError);
        if (!commitInner)
            c.rollback();
        else if (server)
            EXPECT_EQ(qx::db::test::errorOf([&] { c.commit(); }).nativeCode(), QStringLiteral("25P02"));
        else
            c.commit();
        EXPECT_EQ(c.transactionDepth(), 1);
        insert(3);
        c.commit();
        EXPECT_EQ(count(), commitInner && !server ? 3 : 2);
        c.exec(QStringLiteral("DELETE FROM T_W"));
    }
    EXPECT_THROW(
        {
            Transaction outer(c);
            insert(1);
            Transaction inner(c);
            insert(2);
            insert(1);
        },
        DbError);
    EXPECT_EQ(c.transactionDepth(), 0);
    EXPECT_EQ(count(), 0);
}

// Each way a statement reaches the server fails alone inside a
// transaction where its caller says it may fail: what the caller catches
// leaves the edit usable with its rows. Where it does not say so, each way
// aborts the transaction: the next statement is refused and the commit
// takes everything back. A failure that leaves the guard still takes the
// whole edit back.
TEST_P(TransactionTest, AFailureCaughtInsideTheTransactionLeavesItUsable)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "a failed statement aborts a transaction on the server only";
    Connection& c = edit();
    Params page(QVariantList{0});
    page.bounded = true;
    Params one(QVariantList{1});
    one.bounded = true;
    Params walk(QVariantList{0});
    walk.held = true;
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
        {"streamed read", divide, Params(QVariantList{0})},
        {"read through a cursor", divide, walk},
        {"missing table", QStringLiteral("SELECT * FROM T_NIE_MA"), Params()},
    };
    for (bool mayFail : {true, false}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (mayFail ? ", may fail" : ", not said"));
            c.begin();
            insert(1);
            EXPECT_THROW(
                {
                    std::optional<StatementsMayFail> guard;
                    if (mayFail)
                        guard.emplace();
                    for (Result r = c.exec(k.sql, k.params); !r.eof(); r.next()) {
                    }
                },
                DbError);
            if (mayFail) {
                insert(2);
                c.commit();
                EXPECT_EQ(count(), 3);
            } else {
                EXPECT_EQ(qx::db::test::errorOf([&] { insert(2); }).nativeCode(), QStringLiteral("25P02"));
                EXPECT_THROW(c.commit(), DbError);
                EXPECT_EQ(count(), 1);
            }
            EXPECT_FALSE(c.inTransaction());
            c.exec(QStringLiteral("DELETE FROM T_W WHERE ID < 100"));
        }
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
    const QString slowWrite = GetParam() == Engine::SQLite
        ? QStringLiteral("INSERT INTO T_W (ID) WITH RECURSIVE G(I) AS (SELECT 10 UNION ALL SELECT I + 1 FROM G) "
                         "SELECT I FROM G WHERE I < 0")
        : QStringLiteral("INSERT INTO T_W (ID) SELECT 10 FROM pg_sleep(10)");
    for (bool mayFail : {true, false}) {
        SCOPED_TRACE(mayFail ? "may fail" : "not said");
        c.exec(QStringLiteral("DELETE FROM T_W"));
        insert(1);
        c.begin();
        insert(2);
        try {
            std::optional<StatementsMayFail> guard;
            if (mayFail)
                guard.emplace();
            c.exec(slowWrite, {}, 1);
            FAIL() << "the slow write finished";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::StatementTimeout);
        }
        // The transaction goes on (PostgreSQL: the statement's savepoint), or
        // the engine ended it (SQLite rolls back an interrupted write), or on
        // PostgreSQL without the savepoint it can only be taken back; the
        // layer knows which.
        if (!c.inTransaction()) {
            EXPECT_EQ(count(), 1);
            insert(3);
            EXPECT_EQ(count(), 2);
        } else if (mayFail || GetParam() == Engine::SQLite) {
            insert(3);
            c.commit();
            EXPECT_EQ(count(), 3);
        } else {
            EXPECT_THROW(insert(3), DbError);
            EXPECT_THROW(c.commit(), DbError);
            EXPECT_FALSE(c.inTransaction());
            EXPECT_EQ(count(), 1);
        }
    }
}

namespace {

// The rows of T_W, in order.
QList<int> rows(Connection& c)
{
    QList<int> ids;
    for (Result r = c.exec(QStringLiteral("SELECT ID FROM T_W ORDER BY ID")); !r.eof(); r.next())
        ids << r.value(0).toInt();
    return ids;
}

// What the server says the session of `pid` is doing, asked from another one.
QString serverState(Database& db, int pid)
{
    return db.connection(LogicalConnection::Browse)
        .exec(QStringLiteral("SELECT state FROM pg_stat_activity WHERE pid = ?"), Params(QVariantList{pid}))
        .value(0)
        .toString();
}

} // namespace

// A transaction that ran nothing ends without a word to the server, and the
// session is then outside any transaction: what runs next commits at once,
// as another session sees.
TEST_P(TransactionTest, ATransactionThatRanNothingEndsWithoutTheServer)
{
    Connection& c = edit();
    const bool server = GetParam() == Engine::PostgreSQL;
    const int pid = server ? c.exec(QStringLiteral("SELECT pg_backend_pid()")).value(0).toInt() : 0;
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        c.begin();
        EXPECT_EQ(c.transactionDepth(), 1);
        if (server)
            EXPECT_EQ(serverState(db(), pid), QStringLiteral("idle")) << "BEGIN went before any statement";
        if (commit)
            c.commit();
        else
            c.rollback();
        EXPECT_EQ(c.transactionDepth(), 0);
        EXPECT_THROW(c.rollback(), DbError);
    }
    insert(7);
    auto other = testDatabase().openSession();
    EXPECT_EQ(rows(other->connection(LogicalConnection::Edit)), QList<int>{7});
    if (server)
        EXPECT_EQ(serverState(db(), pid), QStringLiteral("idle"));
}

// Whichever way the first statement reaches the server, the transaction
// starts with it: a later rollback takes back what the statement and the
// ones after it wrote.
TEST_P(TransactionTest, TheFirstStatementStartsTheTransaction)
{
    Connection& c = edit();
    const bool server = GetParam() == Engine::PostgreSQL;
    const int pid = server ? c.exec(QStringLiteral("SELECT pg_backend_pid()")).value(0).toInt() : 0;
    insert(1);
    Params bounded(QVariantList{1});
    bounded.bounded = true;
    const QString page = QStringLiteral("SELECT ID FROM T_W WHERE ID >= ? ORDER BY ID LIMIT 10");
    c.exec(page, bounded);   // prepared outside a transaction
    struct Case {
        const char* what;
        std::function<void()> first;
    };
    const Case cases[] = {
        {"a write with a value", [&] { insert(2); }},
        {"a prepared page", [&] { EXPECT_EQ(c.exec(page, bounded).value(0).toInt(), 1); }},
        {"a read", [&] { EXPECT_EQ(c.exec(QStringLiteral("SELECT ID FROM T_W")).value(0).toInt(), 1); }},
        {"a read through a cursor", [&] {
             Params walk;
             walk.held = true;
             EXPECT_EQ(c.exec(QStringLiteral("SELECT ID FROM T_W"), walk).value(0).toInt(), 1);
         }},
        {"a row lock", [&] { EXPECT_FALSE(c.lockRow(QStringLiteral("T_W"), QStringLiteral("ID"), 1, 1).eof()); }},
        {"a statement that may fail and fails", [&] {
             const StatementsMayFail mayFail;
             EXPECT_THROW(insert(1), DbError);
         }},
        {"a batch", [&] { c.execBatch({{QStringLiteral("INSERT INTO T_W (ID) VALUES (3)"), {}},
                                       {QStringLiteral("SELECT COUNT(*) FROM T_W"), {}}}); }},
        {"a nested level", [&] { c.begin(); insert(4); c.commit(); }},
        {"a time limit of its own", [&] { c.exec(QStringLiteral("INSERT INTO T_W (ID) VALUES (5)"), {}, 17); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c.begin();
        k.first();
        insert(9);
        if (server)
            EXPECT_EQ(serverState(db(), pid), QStringLiteral("idle in transaction"));
        c.rollback();
        EXPECT_EQ(rows(c), QList<int>{1});
    }
}

// Savepoints of levels opened before anything ran: each level takes back
// its own rows, and the outer one everything.
TEST_P(TransactionTest, NestedLevelsOpenedBeforeAnyStatement)
{
    Connection& c = edit();
    struct Case {
        const char* steps;   // b begin, c commit, r rollback, a digit: that row inserted
        QList<int> left;
    };
    const Case cases[] = {
        {"bb2r3c", {3}},
        {"bb2cr", {}},
        {"bbrr", {}},
        {"bbc2c", {2}},
        {"bbb2rc4c", {4}},
        {"bbr5bb6rcc", {5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.steps);
        for (const char* s = k.steps; *s; ++s) {
            if (*s == 'b')
                c.begin();
            else if (*s == 'c')
                c.commit();
            else if (*s == 'r')
                c.rollback();
            else
                insert(*s - '0');
        }
        EXPECT_EQ(c.transactionDepth(), 0);
        EXPECT_EQ(rows(c), k.left);
        c.exec(QStringLiteral("DELETE FROM T_W"));
    }
}

// A batch runs as its statements would one by one: the results in order,
// the first failure thrown with what ran before it kept and the rest not
// run, and a transaction around it still usable where the caller says the
// batch may fail (without that, on PostgreSQL, only to be taken back).
TEST_P(TransactionTest, ABatchRunsAsItsStatementsInTurn)
{
    Connection& c = edit();
    insert(1);
    const Statement add{QStringLiteral("INSERT INTO T_W (ID, N) VALUES (?, ?)"), Params(QVariantList{2, QStringLiteral("b")})};
    const Statement duplicate{QStringLiteral("INSERT INTO T_W (ID) VALUES (?)"), Params(QVariantList{1})};
    const Statement count{QStringLiteral("SELECT COUNT(*), MAX(N) FROM T_W WHERE ID >= ?"), Params(QVariantList{1})};
    const Statement untyped{QStringLiteral("SELECT CASE WHEN ? IS NULL THEN 0 ELSE 5 END"), Params(QVariantList{QStringLiteral("x")})};
    const bool server = GetParam() == Engine::PostgreSQL;
    struct Case {
        const char* what;
        bool inTransaction;
        bool mayFail;
        std::vector<Statement> batch;
        bool fails;
        QList<int> left;
    };
    const Case cases[] = {
        {"both run", true, false, {add, count}, false, {1, 2}},
        {"the first fails", true, true, {duplicate, add}, true, {1}},
        {"the second fails", true, true, {add, duplicate}, true, {1, 2}},
        {"the second fails, not said", true, false, {add, duplicate}, true, {1, 2}},
        {"a value of no inferable type", true, false, {untyped, add}, false, {1, 2}},
        {"outside a transaction", false, false, {add, duplicate}, true, {1, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.inTransaction)
            c.begin();
        std::vector<Result> results;
        try {
            std::optional<StatementsMayFail> guard;
            if (k.mayFail)
                guard.emplace();
            results = c.execBatch(k.batch);
            EXPECT_FALSE(k.fails);
            EXPECT_EQ(results.size(), k.batch.size());
        } catch (const DbError& e) {
            EXPECT_TRUE(k.fails) << e.message().toStdString();
            EXPECT_EQ(e.kind(), ErrorKind::DuplicateKey);
        }
        const bool aborted = server && k.inTransaction && k.fails && !k.mayFail;
        QList<int> left = k.left;
        if (aborted) {
            EXPECT_THROW(insert(8), DbError);
            EXPECT_THROW(c.commit(), DbError);
            left = {1};
        } else if (k.inTransaction) {
            insert(8);   // still usable
            c.commit();
            left << 8;
        }
        EXPECT_EQ(rows(c), left);
        c.exec(QStringLiteral("DELETE FROM T_W WHERE ID > 1"));
    }
    c.begin();
    const std::vector<Result> r = c.execBatch({add, count, untyped});
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].rowsAffected(), 1);
    EXPECT_EQ(r[1].value(0).toInt(), 2);
    EXPECT_EQ(r[1].value(1).toString(), QStringLiteral("b"));
    EXPECT_EQ(r[2].value(0).toInt(), 5);
    c.rollback();
    EXPECT_EQ(rows(c), QList<int>{1});
}

// A bounded read first seen inside a transaction is prepared there and
// kept past the transaction's end, alone or in a batch, and run by its name
// again; one the server will not prepare runs as text and leaves the
// transaction usable.
TEST_P(TransactionTest, ABoundedReadIsPreparedInsideATransaction)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "statements prepared on the server";
    Connection& c = edit();
    insert(1);
    auto preparedAs = [&](const QString& text) {
        return c.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement = ?"),
                      Params(QVariantList{text}))
            .value(0)
            .toInt();
    };
    auto bounded = [](QVariantList values) {
        Params p(std::move(values));
        p.bounded = true;
        return p;
    };
    const Statement byKey{QStringLiteral("SELECT ID FROM T_W WHERE ID = ?"), bounded({1})};
    const Statement byName{QStringLiteral("SELECT COUNT(*) FROM T_W WHERE N IS NULL AND ID > ?"), bounded({0})};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        c.begin();
        EXPECT_EQ(c.exec(byKey.sql, byKey.params).value(0).toInt(), 1);
        const std::vector<Result> r = c.execBatch({byName, byKey});
        EXPECT_EQ(r.at(0).value(0).toInt(), 1);
        EXPECT_EQ(r.at(1).value(0).toInt(), 1);
        c.rollback();
        EXPECT_EQ(preparedAs(QStringLiteral("SELECT ID FROM T_W WHERE ID = $1")), 1);
        EXPECT_EQ(preparedAs(QStringLiteral("SELECT COUNT(*) FROM T_W WHERE N IS NULL AND ID > $1")), 1);
    }
    c.begin();
    EXPECT_EQ(c.exec(QStringLiteral("SELECT CASE WHEN ? IS NULL THEN 0 ELSE 5 END"), bounded({QStringLiteral("x")}))
                  .value(0)
                  .toInt(),
              5);
    {
        const StatementsMayFail mayFail;
        EXPECT_THROW(c.exec(QStringLiteral("SELECT * FROM T_NIE_MA WHERE ID = ?"), bounded({1})), DbError);
        EXPECT_THROW(c.execBatch({{QStringLiteral("SELECT * FROM T_NIE_MA_2 WHERE ID = ?"), bounded({1})}, byKey}),
                     DbError);
    }
    insert(2);
    c.commit();
    EXPECT_EQ(rows(c), (QList<int>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Db, TransactionTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/error.h"
#include "platform/db/profile.h"
#include "platform/db/result.h"
#include <QDate>
#include <QSqlDatabase>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

namespace qx::db {

// Parameters of a statement: named (":name" in the text) or positional ("?").
struct Params {
    QVariantMap named;
    QVariantList positional;
    // The statement yields a few hundred rows at most (a limited page): the
    // engine may read them all at once instead of streaming them, which on
    // PostgreSQL is several times cheaper per row. Never set it on a
    // statement whose size the caller does not bound.
    bool bounded = false;
    // The caller runs other statements on this connection while it walks a
    // long result: on PostgreSQL the rows wait on the server, in a cursor
    // (outside a transaction one held past the statements' commits), read
    // 1,000 at a time, instead of the rest coming into memory at the first
    // of them. Other reads, inside a transaction or not, stream and give
    // their first row at once.
    bool held = false;
    // The values decide which index serves (a key with few rows, against a
    // walk along the order's index to the first match): on PostgreSQL the
    // server plans the statement as its values say, never from the one plan
    // kept for a list's pages.
    bool valuesChoosePlan = false;
    Params() = default;
    Params(QVariantMap n) : named(std::move(n)) {}
    Params(QVariantList p) : positional(std::move(p)) {}
};

class Database;

// One statement of Connection::execBatch.
struct Statement {
    QString sql;
    Params params;
};

// One row of a read stepped by Connection::forEachRow, its values read where
// they stand instead of a QVariant each (long reads of numbers and dates).
// Valid only inside the call it is handed to.
class RowView {
public:
    virtual ~RowView() = default;
    virtual bool isNull(int index) const = 0;
    virtual qint64 integer(int index) const = 0;   // 0 for NULL
    // A date as the engine gives it (on SQLite 'YYYY-MM-DD...' or a Julian
    // day number); invalid for NULL.
    virtual QDate date(int index) const = 0;
    virtual QString text(int index) const = 0;
};

// One logical connection (reading, editing, identifiers, payroll sibling).
// Owned by its Database; callers keep references, never copies.
//
// exec() runs one statement. A text of the form "exec NAME args" (or one that
// begins with the name of a registered procedure) calls the C++ procedure of
// that name with the literal arguments (numbers, 'texts', NULL, :params; see
// sqltext.h); nothing of an argument is ever run as SQL. A text holding a
// second statement after a ";" is refused with DbError(Syntax) and nothing
// runs. Parameters are bound, never pasted into the text.
// Inside an open transaction on PostgreSQL a statement that fails aborts the
// transaction, unless it runs where its caller said it may fail
// (StatementsMayFail below): the layer then refuses the transaction's further
// statements and its commit, until the failed level is rolled back.
//
// Failures throw DbError (error.h). A Result is a live cursor: read it, then
// let it go; it must not outlive its Database. Results of one connection may
// be nested (an outer loop reading while inner statements run).
//
// Values come back as the engine gives them: integers as qlonglong (int for
// PostgreSQL INTEGER), texts as QString, dates as QDate on PostgreSQL and as
// 'YYYY-MM-DD' QString on SQLite (QVariant::toDate() reads both), booleans as
// bool on PostgreSQL and 0/1 on SQLite.
class Connection {
public:
    virtual ~Connection() = default;

    virtual Engine engine() const = 0;
    virtual Database& database() = 0;
    virtual bool isOpen() const = 0;
    // A Qt connection to the database (benchmarks): on SQLite the physical
    // one, on PostgreSQL a session of its own opened on first use.
    virtual QSqlDatabase& qt() = 0;

    // timeoutSeconds < 0: the connection's command timeout; 0: none. A
    // statement running longer throws DbError(StatementTimeout).
    // Named parameters may be given with or without the colon.
    virtual Result exec(const QString& sql, const Params& params = {}, int timeoutSeconds = -1) = 0;
    // The statement's rows, `row` called for each in turn, as exec() would
    // give them (a procedure call too); what `row` throws ends the read and
    // leaves the call. On SQLite a query's rows are stepped without the
    // driver's conversion of every column.
    virtual void forEachRow(const QString& sql, const Params& params, const std::function<void(const RowView&)>& row,
                            int timeoutSeconds = -1) = 0;
    // The statements in turn, as exec() would run each one, and their
    // results in the same order: the first that fails throws, what ran
    // before it stays done and the rest do not run. Inside a transaction on
    // PostgreSQL they travel to the server together, one round trip for all
    // (each under its own savepoint where they may fail); each result is read
    // whole, so a batch is for statements of a few rows (a lock and the read
    // it guards).
    virtual std::vector<Result> execBatch(const std::vector<Statement>& statements, int timeoutSeconds = -1) = 0;

    // Nested calls become savepoints; commit/rollback end the innermost level.
    // commit/rollback without an open level throw DbError(Other). When the
    // engine itself ends a transaction (a lost server session, an interrupted
    // SQLite write), transactionDepth() says 0 afterwards. On PostgreSQL, in
    // a transaction aborted by a failed statement, commit() takes the level
    // back and throws (the whole transaction at the outer level, the
    // savepoint's work at a nested one, after which the outer level goes on);
    // rollback() ends the level as always.
    // SQLite: the logical connections share one physical connection, so they
    // share one transaction and one depth. PostgreSQL: BEGIN goes to the
    // server with the transaction's first statement, so a transaction that
    // runs nothing costs no round trip; each statement still sees what was
    // committed before it started.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual int transactionDepth() const = 0;
    bool inTransaction() const { return transactionDepth() > 0; }

    // Locks the row for the rest of the open transaction (SELECT ... FOR UPDATE
    // on PostgreSQL with lock_timeout; on SQLite the session already holds the
    // only writer). Throws DbError(LockTimeout) with the Polish lock text when
    // another session holds the row longer than lockTimeoutSeconds, and
    // returns the row itself (empty when there is none). A lock that times out
    // leaves the transaction usable: the call takes its own savepoint.
    virtual Result lockRow(const QString& table, const QString& keyColumn, const QVariant& key,
                           int lockTimeoutSeconds) = 0;

    virtual void setCommandTimeout(int seconds) = 0;
    virtual int commandTimeout() const = 0;
};

// Said by a caller that catches the DbError of a statement inside a
// transaction and goes on with the transaction (a look-up whose failure
// reads as nothing found, a save the user may correct and repeat): while one
// lives on this thread, each statement run inside a transaction, on any
// connection, is taken back alone when it fails and the transaction goes on
// as before it (on PostgreSQL each such statement runs under a savepoint of
// its own; SQLite needs none). Keep the scope to what may fail: every
// statement in it costs the server a savepoint.
class StatementsMayFail {
public:
    StatementsMayFail();
    ~StatementsMayFail();
    StatementsMayFail(const StatementsMayFail&) = delete;
    StatementsMayFail& operator=(const StatementsMayFail&) = delete;
    // Whether one lives on this thread.
    static bool active();
};

// RAII transaction guard: commits when the scope ends normally, rolls back
// when an exception leaves it or rollback() was called. A commit that fails at
// the end of the scope throws from the destructor (noexcept(false)); a
// rollback during unwinding never throws.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction() noexcept(false);   // a failing commit at scope end throws
    void commit();
    void rollback();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
private:
    Connection& c_;
    bool done_ = false;
    int uncaught_;
};

} // namespace qx::db

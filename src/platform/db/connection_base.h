// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: what both engines' connections share.
#include "platform/db/connection.h"
#include "platform/db/database.h"

class QSqlQuery;
class QSqlError;

namespace qx::db::detail {

// exec() of both engines: procedure calls go to the ProcedureRegistry, SQL
// texts are cut to their one statement and handed to execStatement().
class ConnectionBase : public Connection {
public:
    ConnectionBase(Database& database, int commandTimeoutSeconds)
        : database_(database), commandTimeout_(commandTimeoutSeconds) {}

    Database& database() override { return database_; }
    Result exec(const QString& sql, const Params& params = {}, int timeoutSeconds = -1) override;
    void forEachRow(const QString& sql, const Params& params, const std::function<void(const RowView&)>& row,
                    int timeoutSeconds = -1) override;
    std::vector<Result> execBatch(const std::vector<Statement>& statements, int timeoutSeconds = -1) override;
    void setCommandTimeout(int seconds) override { commandTimeout_ = seconds < 0 ? 0 : seconds; }
    int commandTimeout() const override { return commandTimeout_; }

protected:
    // One SQL statement with its parameters; timeoutSeconds 0 means none.
    virtual Result execStatement(const QString& sql, const Params& params, int timeoutSeconds) = 0;
    // forEachRow's one statement: by default over execStatement's Result.
    virtual void forEachRowOf(const QString& sql, const Params& params, const std::function<void(const RowView&)>& row,
                              int timeoutSeconds);
    void requireTransaction(const char* operation) const;

private:
    Database& database_;
    int commandTimeout_;
};

// Prepares `sql` on `query` and binds the parameters; throws DbError(Syntax)
// when a placeholder has no value. Returns false when prepare() failed (the
// error is then in query.lastError()). prepare false: `query` holds `sql`
// prepared already, only the values are bound.
bool prepareAndBind(QSqlQuery& query, const QString& sql, const Params& params, bool prepare = true);

// Throws DbError(Syntax) when a placeholder of `sql` has no value or the
// positional values are not as many as its "?"; the named placeholders.
QStringList checkParameters(const QString& sql, const Params& params);

// Throws DbError when the statement's text or one of its text values holds a
// NUL: PostgreSQL's text cannot hold one and SQLite would cut the statement
// or a pattern short there, so both engines refuse it before it runs.
void refuseNul(const QString& sql, const Params& params);

// Every row of `result` handed to `row` as a RowView of its values.
void forEachRowOfResult(Result result, const std::function<void(const RowView&)>& row);

// 'YYYY-MM-DD' at the start of the text (an invalid date otherwise).
QDate isoDate(const char* text, qsizetype size);

// "SELECT * FROM table WHERE keyColumn = ?" for validated identifiers; throws
// DbError(Syntax) for names that are not plain identifiers.
QString rowSelect(const QString& table, const QString& keyColumn);

// The text of a Qt SQL error for messages: the engine's text, else Qt's.
QString errorText(const QSqlError& error);

// The Polish message of each kind around the engine's own text; the
// constraint name, when known, appears in the message as given.
DbError engineError(ErrorKind kind, const QString& engineText, const QString& nativeCode,
                    const QString& constraint = {}, int timeoutSeconds = 0);

// The version recorded in the schema's version table (0 without one).
int readSchemaVersion(Connection& connection, bool tableExists);

} // namespace qx::db::detail

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/database.h"
#include <QString>
#include <exception>
#include <functional>
#include <memory>

// One connection of the data module in the ADO manner: a connection string,
// a command timeout, open and close. It stands for one logical connection of
// a database of the layer, either the session's database shared with the
// other main connections or a database it opened itself from its string.
namespace qx {

// Called around every statement of the data module's main connections (the
// SQL recording sets them; the private connections of CreateCommand are not
// recorded). executeComplete runs also when the statement fails;
// executeFailed then runs first, with the error the caller receives.
struct TStatementHooks {
    std::function<void(const QString& sql, const qx::db::Params& params)> willExecute;
    std::function<void()> executeComplete;
    std::function<void(const QString& sql, const std::exception& error)> executeFailed;
};
TStatementHooks& StatementHooks();

class TConnection {
public:
    explicit TConnection(qx::db::LogicalConnection which = qx::db::LogicalConnection::Edit,
                         int commandTimeout = 30);
    ~TConnection();
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    // Profile text Open() uses when nothing is attached.
    QString ConnectionString;
    int CommandTimeout;
    // One of the data module's four main connections: its statements pass
    // through StatementHooks().
    bool Recorded = false;
    qx::db::OpenOptions Options;

    // Puts this connection on a database that is already open (shared).
    void Attach(std::shared_ptr<qx::db::Database> database);
    // When closed: opens a database of its own from ConnectionString; the
    // layer's error (DbError) reaches the caller.
    void Open();
    // Lets go of the database; it closes with its last user.
    void Close();
    bool Connected() const;

    // The layer's connection a statement of this one runs on (the edit
    // connection while it holds a transaction). Throws DbError when closed.
    qx::db::Connection& Physical();
    qx::db::Database* Database() const { return database_.get(); }
    const std::shared_ptr<qx::db::Database>& SharedDatabase() const { return database_; }
    qx::db::LogicalConnection Which() const { return which_; }

    // Runs one statement; timeout −1 means this connection's CommandTimeout.
    qx::db::Result Execute(const QString& sql, const qx::db::Params& params = {},
                           int timeoutSeconds = -1);

private:
    qx::db::LogicalConnection which_;
    std::shared_ptr<qx::db::Database> database_;
};

} // namespace qx

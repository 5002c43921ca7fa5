// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/connection.h"
#include "platform/db/error.h"

namespace qx {

TConnection::TConnection(qx::db::LogicalConnection which, int commandTimeout)
    : CommandTimeout(commandTimeout), which_(which)
{
}

TConnection::~TConnection() = default;

void TConnection::Attach(std::shared_ptr<qx::db::Database> database)
{
    database_ = std::move(database);
}

void TConnection::Open()
{
    if (Connected())
        return;
    const auto profile = qx::db::ConnectionProfile::parse(ConnectionString);
    database_ = qx::db::Database::open(profile, Options);
}

void TConnection::Close()
{
    database_.reset();
}

bool TConnection::Connected() const
{
    return database_ && database_->connection(which_).isOpen();
}

qx::db::Connection& TConnection::Physical()
{
    if (!database_)
        throw qx::db::DbError(qx::db::ErrorKind::ConnectionFailed,
                              QStringLiteral("Brak połączenia z bazą danych."));
    return database_->route(which_);
}

TStatementHooks& StatementHooks()
{
    static TStatementHooks hooks;
    return hooks;
}

qx::db::Result TConnection::Execute(const QString& sql, const qx::db::Params& params,
                                    int timeoutSeconds)
{
    const int timeout = timeoutSeconds < 0 ? CommandTimeout : timeoutSeconds;
    const TStatementHooks& hooks = StatementHooks();
    if (!Recorded || (!hooks.willExecute && !hooks.executeFailed))
        return Physical().exec(sql, params, timeout);
    if (hooks.willExecute)
        hooks.willExecute(sql, params);
    try {
        qx::db::Result result = Physical().exec(sql, params, timeout);
        if (hooks.executeComplete)
            hooks.executeComplete();
        return result;
    } catch (const std::exception& e) {
        if (hooks.executeFailed)
            hooks.executeFailed(sql, e);
        if (hooks.executeComplete)
            hooks.executeComplete();
        throw;
    } catch (...) {
        if (hooks.executeComplete)
            hooks.executeComplete();
        throw;
    }
}

} // namespace qx

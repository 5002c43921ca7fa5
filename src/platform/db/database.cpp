// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/database.h"
#include "engines.h"
#include <atomic>
#include <exception>

namespace qx::db {

std::unique_ptr<Database> Database::open(const ConnectionProfile& profile, const OpenOptions& options)
{
    if (profile.engine == Engine::SQLite)
        return detail::openSqlite(profile, options);
    return detail::openPostgres(profile, options);
}

namespace {
thread_local int statementsMayFail = 0;
} // namespace

StatementsMayFail::StatementsMayFail()
{
    ++statementsMayFail;
}

StatementsMayFail::~StatementsMayFail()
{
    --statementsMayFail;
}

bool StatementsMayFail::active()
{
    return statementsMayFail > 0;
}

Transaction::Transaction(Connection& c) : c_(c), uncaught_(std::uncaught_exceptions())
{
    c_.begin();
}

Transaction::~Transaction() noexcept(false)
{
    if (done_)
        return;
    done_ = true;
    if (std::uncaught_exceptions() > uncaught_) {
        try {
            c_.rollback();
        } catch (...) {
            // The exception already leaving the scope is the one to report.
        }
        return;
    }
    c_.commit();
}

void Transaction::commit()
{
    if (done_)
        return;
    c_.commit();
    done_ = true;
}

void Transaction::rollback()
{
    if (done_)
        return;
    done_ = true;
    c_.rollback();
}

namespace detail {
QString uniqueConnectionName(const char* prefix)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("qx_%1_%2").arg(QLatin1String(prefix)).arg(++counter);
}
} // namespace detail

} // namespace qx::db

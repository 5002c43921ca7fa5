// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: SQLite result codes to the layer's error kinds.
#include "platform/db/error.h"
#include <functional>

class QSqlError;
struct sqlite3;

namespace qx::db::detail {

// The DbError for a failed SQLite statement. A unique violation names the
// unique index (SQLite's own text only names the columns), so that texts
// keyed on index names find it; `timedOut` tells an interrupt by the
// statement deadline from other interrupts.
DbError sqliteError(sqlite3* handle, const QSqlError& error, bool timedOut, int timeoutSeconds);

// The name of the foreign key that `statement` (which just failed with
// SQLITE_CONSTRAINT_FOREIGNKEY) violates, as its CREATE TABLE names it
// ("CONSTRAINT FK_... FOREIGN KEY ..."); empty when it cannot be told.
// SQLite's message names no key: the statement is run again by `rerun` under
// a savepoint with the checks deferred, PRAGMA foreign_key_check finds the
// broken key, and the savepoint is rolled back.
QString violatedForeignKey(sqlite3* handle, const QString& statement, const std::function<void()>& rerun);

} // namespace qx::db::detail

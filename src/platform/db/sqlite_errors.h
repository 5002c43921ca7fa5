// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: SQLite result codes to the layer's error kinds.
#include "platform/db/error.h"

class QSqlError;
struct sqlite3;

namespace qx::db::detail {

// The DbError for a failed SQLite statement. A unique violation names the
// unique index (SQLite's own text only names the columns), so that texts
// keyed on index names find it; `timedOut` tells an interrupt by the
// statement deadline from other interrupts.
DbError sqliteError(sqlite3* handle, const QSqlError& error, bool timedOut, int timeoutSeconds);

} // namespace qx::db::detail

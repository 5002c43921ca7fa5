// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: PostgreSQL SQLSTATEs to the layer's error kinds.
#include "platform/db/error.h"
#include <libpq-fe.h>

namespace qx::db::detail {

// The DbError of a failed statement: the SQLSTATE, the constraint name and
// the message come from the failed result's fields; without a result (or
// without a SQLSTATE) from the connection's message, and a session libpq
// found broken is reported as lost.
DbError postgresError(const PGresult* result, PGconn* connection, int timeoutSeconds);

// The refusal of a statement (or a commit) in a transaction that a failed
// statement aborted; `cause` the failure's text, when known.
DbError abortedTransactionError(const QString& cause);

// Constraint names as the schema writes them: PostgreSQL folds unquoted names
// to lower case, the schema's names are upper case.
QString schemaConstraintName(const QString& name);

} // namespace qx::db::detail

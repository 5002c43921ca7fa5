// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: PostgreSQL SQLSTATEs to the layer's error kinds.
#include "platform/db/error.h"

class QSqlQuery;
class QSqlDatabase;
class QSqlError;

namespace qx::db::detail {

// The DbError of a failed statement on `query`. The SQLSTATE and the
// constraint name come from the failed result's own fields when libpq (which
// the Qt driver has loaded) can be reached, else from the error text.
DbError postgresError(const QSqlQuery& query, QSqlDatabase& db, int timeoutSeconds);
// The same for an error that has no query (a failed open, commit ...).
DbError postgresError(const QSqlError& error, QSqlDatabase& db, int timeoutSeconds);

// Constraint names as the schema writes them: PostgreSQL folds unquoted names
// to lower case, the schema's names are upper case.
QString schemaConstraintName(const QString& name);

} // namespace qx::db::detail

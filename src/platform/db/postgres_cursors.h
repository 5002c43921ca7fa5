// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: the rows of a statement's result, as libpq gives them
// or from a cursor on the server.
#include "postgres_link.h"
#include "platform/db/result.h"

namespace qx::db::detail::pg {

constexpr int kCursorBatch = 1000;

// `first` is the statement's first result: its only one when read in one
// piece, its first row (or its end) when streamed.
Result statementResult(std::shared_ptr<PgLink> link, PgResult first, bool streaming);

// A cursor named `name` with its first batch; `depth` the transaction level
// it was declared at, 0 outside (WITH HOLD).
Result serverCursorResult(std::shared_ptr<PgLink> link, QByteArray name, PgResult first, int depth);

} // namespace qx::db::detail::pg

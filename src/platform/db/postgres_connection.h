// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: a logical connection over one libpq session.
#include "postgres_link.h"
#include "platform/db/database.h"

namespace qx::db::detail::pg {

std::unique_ptr<Connection> makeConnection(Database& db, std::shared_ptr<PgLink> link, int timeoutSeconds);

} // namespace qx::db::detail::pg

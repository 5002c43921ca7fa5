// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the layer: the two engines' Database::open.
#include "platform/db/database.h"

namespace qx::db::detail {
std::unique_ptr<Database> openSqlite(const ConnectionProfile& profile, const OpenOptions& options);
std::unique_ptr<Database> openPostgres(const ConnectionProfile& profile, const OpenOptions& options);
QString uniqueConnectionName(const char* prefix);
} // namespace qx::db::detail

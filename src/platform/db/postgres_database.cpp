// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines.h"
#include "platform/db/error.h"

namespace qx::db::detail {
std::unique_ptr<Database> openPostgres(const ConnectionProfile& profile, const OpenOptions&)
{
    throw DbError(ErrorKind::ConnectionFailed,
                  QStringLiteral("Nie można ustanowić połączenia z serwerem %1").arg(profile.serverName()));
}
} // namespace qx::db::detail

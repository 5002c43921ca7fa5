// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::db {

// How long a window waits for a row another session holds before it is told
// so (Connection::lockRow): a moment, never the command's timeout, since the
// window is dead while it waits. Another user's save holds a row for
// milliseconds; a row held longer is open in his form, for minutes.
inline constexpr int RowLockWaitSeconds = 1;

// On PostgreSQL the lock time-out's message gets a line of its own naming the
// session that holds the row, when the server can tell: its application name
// (the program puts the user's login there), server role and address.
inline constexpr char LockHolderLine[] = "Rekord edytuje: ";

} // namespace qx::db

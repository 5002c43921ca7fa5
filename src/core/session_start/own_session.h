// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the session start: how the program finds its own server session.
#include <QString>

namespace qx {

class TDataM;

struct OwnSession {
    QString hostProcess = QStringLiteral("1");
    QString hostName;
};

// SQLite runs inside this process: its id and this machine's name, at once.
// PostgreSQL: the backend's pid and the client's address (this machine's
// name over a local socket), once the server lists the session under the
// program's application name; tried up to `attempts` times, `pauseMs`
// apart, processing pending events between tries. Not found: the defaults.
// Database errors reach the caller.
OwnSession FindOwnSession(TDataM& dm, int attempts, int pauseMs);

} // namespace qx

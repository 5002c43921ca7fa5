// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {

class TDataM;
class TFMain;

// The start of a session once the main window is on the screen: login,
// connection, the user, his settings files and options, the system settings
// and the history purge. False when the login, the connection or the user's
// login failed; the caller then closes the main window without asking.
bool BConnectClick(TDataM& dm, TFMain& mainWindow);

} // namespace qx

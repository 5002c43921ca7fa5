// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What signing, sending and fetching receipts show: the program's progress
// window, the main window's status panel and the refresh of the open
// declarations lists (types 30, 98 and 99), filled into the status
// operations' hooks.
namespace qx::declarations_ui {

void ZainstalujPostepEDeklaracji();

} // namespace qx::declarations_ui

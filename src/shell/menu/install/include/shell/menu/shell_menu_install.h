// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sets the main window's default hooks (TFMain::DomyslneHaki) so that every
// main window made afterwards gets the classic menu, the four toolbars, the
// window list, the closing question and the re-login, and lets the rights
// checks count their uses. Call before creating the main window.
namespace qx {

void ZainstalujStroneMenuOknaGlownego();

} // namespace qx

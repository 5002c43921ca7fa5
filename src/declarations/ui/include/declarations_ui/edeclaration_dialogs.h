// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::declarations_ui {

// Fills the e-declarations' hooks of the user's certificate, its password
// and the report window.
void ZainstalujOknaEDeklaracji();

} // namespace qx::declarations_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::owners {

// Step 910: the standard ZUS bases of the recent years a new database holds.
void registerStandardBasesStep();

} // namespace qx::owners

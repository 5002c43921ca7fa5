// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {

// The least of the tables the context submenus read that their own
// subsystems will extend: step 700, the VAT registers; step 900, the
// owners' shares of a firm's inventories. Safe to call again.
void registerShellMenuSchemaSteps();

} // namespace qx

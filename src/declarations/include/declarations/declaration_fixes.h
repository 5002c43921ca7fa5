// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class TDataM;
}

namespace qx::declarations {

// The session start's one-time fix of e-declarations made after 2009-01-01
// on the newer templates (above 49) whose saved fields hold the reference
// field "PUID" more than once: their EXTRA text is cleared. Returns how many
// declarations it changed.
int PoprawkaTriggerDeklaracji(TDataM& dm);

// The session start's one-time fix of the receipts: "exec RV_D_RebuiltUPOS"
// on the independent command, given up to 1200 seconds.
void PoprawkaRebuiltUPOS(TDataM& dm);

// Registers RV_D_RebuiltUPOS, which reads the receipt columns again from
// every stored receipt.
void registerFixProcedures();

} // namespace qx::declarations

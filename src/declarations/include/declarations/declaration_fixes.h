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

} // namespace qx::declarations

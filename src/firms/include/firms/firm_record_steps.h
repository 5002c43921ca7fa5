// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::firms {

// What the record operations do for a firm (3) and a firm address (15): the
// firm of the open context is not deleted; a delete only marks the firm as
// removed from this program (it is shared with the sibling products) and
// RV_UsunFirme then clears its data; after the firm's add form the command's
// time-out is 30 s; its history keeps to the list's firm; a new card starts
// from a placeholder row. A saved new
// address takes the PKD codes kept under the negated user identifier.
// Called once by the registration.
void registerFirmRecordSteps();

} // namespace qx::firms

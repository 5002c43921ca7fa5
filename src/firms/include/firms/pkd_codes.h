// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// PKD codes of a firm's place of activity: each is valid for a span of days
// and one of them may be marked predominant. Kept under the address, or
// under the negated user while the address is being added.
namespace qx {

inline constexpr int TypKoduPKD = 135;

// The columns of RV_PKD the card writes.
void registerPkdSchemaSteps();

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::vat {

// Step 730: the view RV_V_REJESTR_VAT of a register's entries.
void registerListSchemaSteps();

} // namespace qx::vat

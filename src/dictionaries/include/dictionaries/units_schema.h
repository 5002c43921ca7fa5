// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::dictionaries {
// RV_JEDNOSTKA_MIARY, the units of measure (step 580).
void registerUnitsSchemaSteps();
} // namespace qx::dictionaries

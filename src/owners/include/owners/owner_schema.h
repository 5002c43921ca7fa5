// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::schema {
class StepRegistry;
}

namespace qx::owners {

// Steps 902 (payers, benefits, ZUS bases) and 903 (RV_EWIDENCJA with its
// rows).
void registerOwnerSchemaSteps(qx::schema::StepRegistry& steps);

} // namespace qx::owners

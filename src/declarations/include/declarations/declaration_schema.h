// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::schema {
class StepRegistry;
}

namespace qx::declarations {

// Steps 1002 (the template columns), 1003 (the declaration columns), 1004
// (the field rows' long values and module references) and 1005 (the
// messages of a declaration).
void registerDeclarationSchemaSteps(qx::schema::StepRegistry& steps);

} // namespace qx::declarations

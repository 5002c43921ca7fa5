// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::payroll_ui {
// The payroll's windows and object types.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace qx::payroll_ui

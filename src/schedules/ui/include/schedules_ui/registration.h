// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::schedules_ui {
// The days off (79) and the schedules list (80), the menu functions of
// "Harmonogramy" and the task panel's hooks.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace qx::schedules_ui

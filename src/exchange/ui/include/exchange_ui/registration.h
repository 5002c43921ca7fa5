// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::exchange_ui {
// This subsystem's windows and object types; called once by the program's
// window registration.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace qx::exchange_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::owners_ui {
// The owners' windows and object types.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace qx::owners_ui

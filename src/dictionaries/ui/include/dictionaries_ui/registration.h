// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
namespace dictionaries_ui {
// The edit forms and list windows of this subsystem's object types.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace dictionaries_ui
} // namespace qx

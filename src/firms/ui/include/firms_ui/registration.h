// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
namespace firms_ui {
// The edit forms and list windows of this subsystem's object types.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace firms_ui
} // namespace qx

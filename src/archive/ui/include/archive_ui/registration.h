// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

// The archiving windows: the menu command, the configuration window's
// archiving pages and the close sequence's steps that show something.
namespace qx::archive_ui {

void registerObjectTypes(ObjectTypeRegistry& registry);

} // namespace qx::archive_ui

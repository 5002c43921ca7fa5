// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::book_browse_ui {
// The book list's windows and object types; called once by the program's
// window registration.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace qx::book_browse_ui

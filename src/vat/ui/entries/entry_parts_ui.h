// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the register entry form registers its own windows.
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::vat_ui {
void registerEntryFormTypes(ObjectTypeRegistry& registry);
} // namespace qx::vat_ui

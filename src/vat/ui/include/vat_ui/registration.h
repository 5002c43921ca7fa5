// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::vat_ui {
// The VAT subsystem's edit forms (64, 114); called once by the program's
// window registration.
void registerObjectTypes(ObjectTypeRegistry& registry);
} // namespace qx::vat_ui

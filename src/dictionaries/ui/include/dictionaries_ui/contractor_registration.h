// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::dictionaries_ui {

// The contractor card and list (type 4), the contact card (78) and the
// contractors' print.
void registerContractorTypes(ObjectTypeRegistry& registry);

} // namespace qx::dictionaries_ui

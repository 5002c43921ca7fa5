// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "vat_ui/registers/register_windows.h"

namespace qx::vat_ui {

// Passes the registry on to registerRegisterTypes(), which adds the form and the list.
void registerRegistersTypes(ObjectTypeRegistry& registry)
{
    registerRegisterTypes(registry);
}

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "vat_ui/list/register_list_window.h"

namespace qx::vat_ui {

void registerListTypes(ObjectTypeRegistry& registry)
{
    registerRegisterListTypes(registry);
}

} // namespace qx::vat_ui

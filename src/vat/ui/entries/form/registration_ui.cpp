// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts_ui.h"
#include "vat_ui/entries/entry_form_window.h"

namespace qx::vat_ui {

void registerEntryFormTypes(ObjectTypeRegistry& registry)
{
    registerEntryFormWindow(registry);
}

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts_ui.h"

namespace qx::vat_ui {

void registerEntryFormTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::vat_ui

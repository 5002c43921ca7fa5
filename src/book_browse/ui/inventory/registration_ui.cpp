// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_browse_ui {

void registerInventoryTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::book_browse_ui

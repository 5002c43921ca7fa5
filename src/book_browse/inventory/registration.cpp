// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_browse {

// Steps 830-834.
void registerInventory()
{
}

} // namespace qx::book_browse

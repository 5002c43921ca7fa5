// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts.h"
#include "vat/entries/load.h"

namespace qx::vat {

// Steps 755-757.
void registerEntriesLoad()
{
}

} // namespace qx::vat

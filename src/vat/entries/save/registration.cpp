// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts.h"
#include "vat/entries/save.h"

namespace qx::vat {

// Steps 750-754.
void registerEntriesSave()
{
}

} // namespace qx::vat

// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts.h"

namespace qx::vat {

// Steps 768-769.
void registerEntriesDefaults()
{
}

} // namespace qx::vat

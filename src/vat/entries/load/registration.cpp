// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts.h"

namespace qx::vat {

// Steps 755-757.
void registerEntriesLoad()
{
}

} // namespace qx::vat

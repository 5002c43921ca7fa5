// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts.h"

namespace qx::vat {

// Steps 761-764.
void registerEntriesPositions()
{
}

} // namespace qx::vat

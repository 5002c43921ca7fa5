// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts.h"

namespace qx::vat {

// Steps 758-760.
void registerEntriesChecks()
{
}

} // namespace qx::vat

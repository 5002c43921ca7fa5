// SPDX-License-Identifier: GPL-3.0-or-later
#include "../entry_parts.h"

namespace qx::vat {

// Steps 765-767.
void registerEntriesCorrections()
{
}

} // namespace qx::vat

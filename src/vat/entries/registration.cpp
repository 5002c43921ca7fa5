// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::vat {

// Steps of the entries: 750-779.
void registerEntries()
{
}

} // namespace qx::vat

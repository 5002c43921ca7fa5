// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::vat {

// Steps 790-799.
void registerSettings()
{
}

} // namespace qx::vat

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::vat {

// Steps 780-789.
void registerStatements()
{
}

} // namespace qx::vat

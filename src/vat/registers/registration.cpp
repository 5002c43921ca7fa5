// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::vat {

void registerRegisters()
{
}

} // namespace qx::vat

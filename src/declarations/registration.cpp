// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/registration.h"

namespace qx::declarations {

void registerServices()
{
}

} // namespace qx::declarations

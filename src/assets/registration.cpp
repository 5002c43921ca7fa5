// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/registration.h"

namespace qx::assets {

void registerServices()
{
}

} // namespace qx::assets

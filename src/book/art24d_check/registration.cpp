// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book {

void registerArt24dCheck()
{
}

} // namespace qx::book

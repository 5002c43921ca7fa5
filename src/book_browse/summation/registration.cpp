// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_browse {

// Steps 880-899.
void registerSummation()
{
}

} // namespace qx::book_browse

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_browse {

// Steps 845-849.
void registerDiagnostics()
{
}

} // namespace qx::book_browse

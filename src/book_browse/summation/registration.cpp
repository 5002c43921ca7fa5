// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/summation/procedures.h"
#include "parts.h"

namespace qx::book_browse {

// Steps 880-899 (none yet).
void registerSummation()
{
    registerSummationProcedures();
}

} // namespace qx::book_browse

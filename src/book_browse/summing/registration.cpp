// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/summing/book_summing.h"
#include "parts.h"

namespace qx::book_browse {

// Passes the module's registration on to the book summing's procedures.
void registerSumming()
{
    registerBookSummingProcedures();
}

} // namespace qx::book_browse

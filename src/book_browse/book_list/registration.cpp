// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse/book_list/book_list.h"

namespace qx::book_browse {

void registerBookList()
{
    // window
    registerBookListSchemaSteps();
}

} // namespace qx::book_browse

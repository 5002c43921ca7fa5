// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_browse {

void registerBookList()
{
}

} // namespace qx::book_browse

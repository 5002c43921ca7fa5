// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_browse {

// Steps 835-839.
void registerLinkedDocuments()
{
}

} // namespace qx::book_browse

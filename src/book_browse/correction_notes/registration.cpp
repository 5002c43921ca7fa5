// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_browse {

// Steps 840-844.
void registerCorrectionNotes()
{
}

} // namespace qx::book_browse

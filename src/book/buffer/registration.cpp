// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book {

void registerBuffer()
{
    // The count is a plain read: no procedure, no step of its own.
}

} // namespace qx::book

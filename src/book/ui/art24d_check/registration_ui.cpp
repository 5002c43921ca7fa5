// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_ui {

void registerArt24dCheckTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::book_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_ui {

void registerEventsTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::book_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/entry_form/entry_window.h"
#include "parts.h"

namespace qx::book_ui {

void registerEntryFormTypes(ObjectTypeRegistry& registry)
{
    registerEntryWindow(registry);
    registerRetailBooking();
}

} // namespace qx::book_ui

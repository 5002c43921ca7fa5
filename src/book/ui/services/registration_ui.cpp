// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::book_ui {

// The entry services open no window of an object type: their one window,
// the register chooser, is asked by its callers (register_choice.h).
void registerEntryServicesTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::book_ui

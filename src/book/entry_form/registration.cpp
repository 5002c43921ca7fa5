// SPDX-License-Identifier: GPL-3.0-or-later
#include "../parts.h"
#include "parts.h"

namespace qx::book {

void registerEntryForm()
{
    registerEntryFormSave();
    registerEntryFormLoad();
    registerEntryFormCorrections();
    registerEntryFormAdvances();
    registerEntryFormPositions();
    registerEntryFormMarks();
}

} // namespace qx::book

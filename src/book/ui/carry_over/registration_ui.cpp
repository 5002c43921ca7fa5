// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/carry_over/month_frame.h"
#include "parts.h"

namespace qx::book_ui {

void registerCarryOverTypes(ObjectTypeRegistry&)
{
    // The firm card's carry-over page takes its month frames from here.
    ZainstalujRamkiPrzeniesienia();
}

} // namespace qx::book_ui

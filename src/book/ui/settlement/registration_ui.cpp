// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/settlement/settlement_windows.h"
#include "parts.h"

namespace qx::book_ui {

void registerSettlementTypes(ObjectTypeRegistry& registry)
{
    registerSettlementWindows(registry);
}

} // namespace qx::book_ui

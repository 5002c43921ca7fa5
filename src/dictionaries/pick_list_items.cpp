// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/pick_list_items.h"

namespace qx::dictionaries {

// Answers the fixed texts of pick list 1001, in the order written here; another list number gets
// an empty list, not an error.
QStringList PozycjeListyWyboru(int rodzajListy)
{
    if (rodzajListy == 1001)
        return {QStringLiteral("Dowód osobisty"), QStringLiteral("Paszport"), QStringLiteral("Paszport polski"),
                QStringLiteral("Karta stałego pobytu")};
    return {};
}

} // namespace qx::dictionaries

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

namespace qx::dictionaries {
// The fixed pick list's items of a kind (1001: identity documents), in
// their order; none for another kind.
QStringList PozycjeListyWyboru(int rodzajListy);
} // namespace qx::dictionaries

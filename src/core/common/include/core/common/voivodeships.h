// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

namespace qx {
// The sixteen voivodeships in lower case, in their order: the address
// cards' lists and the voivodeship filter condition.
const QStringList& Wojewodztwa();
} // namespace qx

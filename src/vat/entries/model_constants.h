// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>

namespace qx::vat::entries_model {

inline const Currency kZero;
// Dates from which the rules of the register entry change.
inline const QDate kOd2014(2014, 1, 1);

} // namespace qx::vat::entries_model

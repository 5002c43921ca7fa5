// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QString>
#include <optional>

// The arithmetic of one VAT line: exact, rounded once to the grosz, half away
// from zero (negative amounts too). The rate is the whole percent written in
// the line's label.
namespace qx::vat {

// The number in the first two characters of the trimmed label ("23 %" 23,
// "8  %" 8); nullopt when they are not a number.
std::optional<int> ProcentZOpisu(const QString& opis);

// R(net x (100 + p) / 100) and R(gross x 100 / (100 + p)).
Currency BruttoZNetto(Currency netto, int procent);
Currency NettoZBrutto(Currency brutto, int procent);

// The three amounts agree with the rate: from net (or, working from gross,
// from gross) the rate gives exactly the other two, to the grosz.
bool CzyKwotyZgodne(Currency netto, Currency vat, Currency brutto, int procent, bool odBrutto);

} // namespace qx::vat

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QString>

namespace qx::vehicles {

// The amount in Polish words as a document writes it: the whole złoty in
// words with their grammatical form, the grosze as a fraction ("sto
// dwadzieścia trzy złote 45/100"); rounded half away from zero to the
// grosz, a negative amount after "minus".
QString KwotaSlownie(Currency kwota);

} // namespace qx::vehicles

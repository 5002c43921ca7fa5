// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/tax_transfer_string.h"

namespace qx::finance {

// Joins the identifier's digits and seven more fields into a space-padded string of at least 49
// characters, and defines one global settings object.
TUstawieniaNowegoDokumentuFinansowego UstawieniaNowegoDokumentuFinansowego;

QString ZbudujCiagPodatkowy(const TCiagPodatkowy& c)
{
    QString cyfry;
    for (QChar z : c.Identyfikator)
        if (z.isDigit())
            cyfry += z;
    // leftJustified pads but never cuts, so an overlong field shifts all later ones.
    return cyfry.leftJustified(14) + c.RodzajIdentyfikatora.leftJustified(1) + c.Rok.leftJustified(2)
           + c.RodzajOkresu.leftJustified(1) + c.NumerOkresu.leftJustified(2) + c.DrugiNumer.leftJustified(2)
           + c.SymbolFormularza.leftJustified(6) + c.IdentyfikacjaZobowiazania.leftJustified(21);
}

} // namespace qx::finance

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Assigning a firm of the shared table to this program (the list of type
// 104 and the firms list's "Przydziel").
namespace qx::db {
class Connection;
}

namespace qx::firms {

// The three views of the assignment list.
enum TWidokPrzydzielania : int {
    Przydzielone = 0,
    NiePrzydzielone = 1,   // pressed at start
    Skasowane = 2,
};

// The list's filter for a view (the firm 0 never shows).
QString FiltrPrzydzielania(int widok);

// "Przydziel" is enabled while the list has rows and the view is not
// "Przydzielone".
bool PrzydzielanieDostepne(int widok, bool saWiersze);

// Sets Pelto = 1 for the firm, asks about separate VAT registers and runs
// RV_DodajRejestry and then RV_UzupelnijStawkiVAT (each only when a library
// registers it), all in one transaction on `c`: a failure anywhere leaves
// the firm as it was and reaches the caller.
void PrzydzielFirme(qx::db::Connection& c, int idFirmy);

} // namespace qx::firms

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The one way into the forms engine: a new declaration of the working
// period, a stored one opened to compute again, or stored ones printed.
namespace qx::declarations_ui {

// The new declaration's id after a save as new; 0 after a save over the
// opened one and whenever a check, a question or a missing template stops
// the run; -1 when the forms closed without a save, after a printout and
// when the group question of UPL-1 or OPL-1 is cancelled; for a stored
// library declaration what OtworzDeklaracje gives. Database errors of the
// save reach the caller.
int UruchomFormularzDeklaracji(int typ, int idDeklaracji, int idWzorca, int idDodatkowy, bool drukuj, bool zUPO,
                               const QString& listaDeklaracji, int trybWydruku, const QString& opisWydruku);

} // namespace qx::declarations_ui

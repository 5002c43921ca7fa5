// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The one way into the forms engine: a new declaration of the working
// period, a stored one opened to compute again, or stored ones printed.
namespace qx::declarations_ui {

// The answer as OtworzDeklaracje hands it on (above 0 a new declaration
// saved, 0 saved over the opened one or stopped, -1 closed unsaved). A
// stored declaration is row-locked for the run, so a second editor gets the
// lock error (DbError) instead of overwriting; database errors reach the
// caller.
int UruchomFormularzDeklaracji(int typ, int idDeklaracji, int idWzorca, int idDodatkowy, bool drukuj, bool zUPO,
                               const QString& listaDeklaracji, int trybWydruku, const QString& opisWydruku);

} // namespace qx::declarations_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Where a declaration of the working period is made or opened: the forms
// engine for new declarations from October 2006 and every engine template,
// a period module for the rest.
namespace qx::declarations_ui {

// 0 nothing done (a refusal, no library for the period); -1 the period
// module saved nothing or is not here; above 0 the id the module saved,
// printed by the report of the library's name. On the engine's path what
// UruchomFormularzDeklaracji gives.
int OtworzDeklaracje(int typ, int idDeklaracji, int idWzorca, int idDodatkowy, bool przezBiblioteke);

// The stored declaration printed by the engine into the file (PDF).
void DrukujDeklaracjeDoPliku(int idDeklaracji, const QString& sciezka);

} // namespace qx::declarations_ui

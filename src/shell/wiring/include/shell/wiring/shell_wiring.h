// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Joins the shell's peripheral libraries to the main window: the information
// desktop, what's new and about, the context-switch notices, the ribbon and
// its finder, the maintenance commands and the lump-sum rates of the book
// conditions. Call after ZainstalujStroneMenuOknaGlownego and before the
// main window is made: it extends the default hooks the menu side set.
namespace qx {

void ZainstalujPowiazaniaOknaGlownego();

// Undoes the services set by the call above (tests).
void UsunPowiazaniaOknaGlownego();

} // namespace qx

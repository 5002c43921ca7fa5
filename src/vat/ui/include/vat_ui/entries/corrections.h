// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the register entry form's correction buttons need of the windows:
// the pick of the original in the register entries list. The notes list is
// correction_notes_window.h.
#include "vat/entries/corrections.h"

namespace qx {
class TCommand;
}

namespace qx::vat_ui {

// Adds the pick's parameters for the next window ("NrRejestruVAT",
// "DataDokumentuKorygujacego", "NIPKontrahenta", "IDBiezacegoZapisu").
void DodajParametryWyboruPierwotnego(const vat::ParametryWyboruPierwotnego& p);

// KrokiWyboruPierwotnegoRejestru::Wybierz of the form: the register entries
// list (type 102) in select mode over the form's command, the current
// original preselected; the chosen id or 0.
int WybierzPierwotnyZListyRejestru(TCommand* polecenie, const vat::ParametryWyboruPierwotnego& p, int biezacyId);

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of correction notes of one entry, opened from the title bar of
// the register entry form and of the book-entry form ("Nota korygująca").
#include "vat/entries/corrections.h"

class QWidget;

namespace qx::vat_ui {

// Adds the list's parameters for the next window ("IDDokumentu",
// "AdresKontrahenta", "NIPKontrahenta", "Kontrahent", "NumerFaktury",
// "DataFaktury").
void DodajParametryNotKorygujacych(const vat::ParametryNotKorygujacych& p);

// Shows the list modally over the owner; it reads the parameters added
// just before.
void PokazListeNotKorygujacych(QWidget* wlasciciel);

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of correction notes of one entry, opened from the entry form's
// title bar ("Nota korygujaca").
#include "book/entry_form/corrections/correction_notes.h"

class QWidget;

namespace qx::book_ui {

// Adds the list's parameters for the next window ("IDDokumentu",
// "AdresKontrahenta", "NIPKontrahenta", "Kontrahent", "NumerFaktury",
// "DataFaktury").
void DodajParametryNotKorygujacych(const book::ParametryNotKorygujacych& p);

// Shows the list modally over the owner; it reads the parameters added
// just before.
void PokazListeNotKorygujacych(QWidget* wlasciciel);

} // namespace qx::book_ui

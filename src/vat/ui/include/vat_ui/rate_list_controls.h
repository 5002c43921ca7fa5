// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QComboBox;
class QWidget;

// The rate list's operations on an entry form's controls.
namespace qx::vat_ui {

// Appends the rate's label when it exists and may be chosen.
void DodajDoListy(QComboBox* lista, int id);
// Fills the combo with every rate that may be chosen (only the visible ones
// with tylkoWidoczne), keeping the text it had.
void WypelnijListe(QComboBox* lista, bool tylkoWidoczne);
// Selects the first item of that label (case kept), or none.
void WybierzWLiscie(QComboBox* lista, const QString& opis, bool bezProcent = false);
// Lays the shown VAT lines out in the rate list's order, so that a hidden
// rate leaves no gap.
void UporzadkujLinie(QWidget* panel);

} // namespace qx::vat_ui

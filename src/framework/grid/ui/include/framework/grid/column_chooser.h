// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"

class QListWidget;

// The column chooser of list windows: one check row per grid column (its
// caption), ticked when the column is visible. ConfigureColumns shows it
// modally over the grid; after "Zapisz" a ticked hidden column comes back with
// the width it had, an unticked visible one is hidden; "Anuluj" changes
// nothing.
namespace qx {

class TQXDBGrid;

class TFKolumny : public TFFormatka {
public:
    explicit TFKolumny(QWidget* owner = nullptr);
    ~TFKolumny() override;

    QListWidget* ColumnsList;
};

// The dialog while it is shown (nullptr otherwise).
extern TFKolumny* FKolumny;

// Lets the user choose the visible columns of the grid. True when the choice
// was saved ("Zapisz"), false when cancelled or the grid has no columns.
bool ConfigureColumns(TQXDBGrid& grid);

} // namespace qx

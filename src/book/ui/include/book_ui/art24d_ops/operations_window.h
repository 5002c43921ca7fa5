// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"

namespace qx::book_ui {

class TFrWyksiegowania;

// "Operacje związane z art 24d PDOF": the operations frame in the older
// 14-column layout in a window of its own, closed with "Zamknij".
class TFWyksiegowania24dPDOF : public TFFormatka {
public:
    explicit TFWyksiegowania24dPDOF(QWidget* owner = nullptr);

    TFrWyksiegowania* FrWyksiegowania;
    void FrWyksiegowaniamDrukujZestawienieClick();
};

// What the internal-document item window does with its art. 24d button:
// the window for the item's book entry, shown modally and freed.
void PokazOperacje24dZapisu(QWidget* owner, int idZapisu);

} // namespace qx::book_ui

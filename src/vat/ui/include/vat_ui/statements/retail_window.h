// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "vat/statements/retail_split.h"

class QLabel;

// "Księgowanie detalu": asks for the gross amount of undocumented retail
// sales, reads the purchase structure of the period on first activation
// (from the book or the registers), splits the amount on "Oblicz" and shows
// the result; "Zaksięguj" closes it with OK for mKsiegowanieDetaluClick to
// book the last split.
namespace qx::vat_ui {

class TFDetal : public TFFormatka {
public:
    explicit TFDetal(QWidget* owner = nullptr);
    ~TFDetal() override;

    QLabel* LKwota;
    TQXNumEdit* EKwota;
    TQXButton* BWyniki;

    qx::vat::TZakupyDetalu Zakupy;
    qx::vat::TPodzialDetalu Podzial;
    bool Aktywowano = false;

    // Reads the purchase structure once; false when the window is to close
    // with Cancel (source dialog cancelled, no qualifying register).
    bool FormActivate();
    void BWynikiClick();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TFDetal* FDetal;

// The menu's "Ksiegowanie detalu": the right, the window, and on OK the
// new book entry prefilled with the split.
void mKsiegowanieDetaluClick();

} // namespace qx::vat_ui

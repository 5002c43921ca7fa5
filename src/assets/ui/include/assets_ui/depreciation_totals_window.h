// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"

#include <QDate>

class QCheckBox;

namespace qx {
class TQXDateEdit;
}

// "Sumowanie odpisów amortyzacyjnych": the firm's booked write-offs by
// month over a period, as a text report in the results window.
namespace qx::assets_ui {

class TFSumowanieAmortyzacji : public TFFormatka {
public:
    explicit TFSumowanieAmortyzacji(QWidget* owner = nullptr);

    TQXDateEdit* EDataOd;
    TQXDateEdit* EDataDo;
    QCheckBox* cbOdPoczatku;
    QCheckBox* cbDoKonca;
    QDate Pierwsza;
    QDate Ostatnia;

    void UstalZakresRat();
    void PokazSumy();
    void EDataOdChange();
    void EDataDoChange();

protected:
    void showEvent(QShowEvent* e) override;
};

// Shows the window modally.
void PokazSumowanieAmortyzacji(QWidget* owner);

} // namespace qx::assets_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/numbering/numbering.h"
#include <QDialog>

class QLabel;
class QPushButton;

// The window that asks what to do with a taken document number: a header,
// the text, an optional second text and up to four buttons, standing from
// right to left B1, B2, B3, B4. B1, the close box and Esc answer 2, B2 1,
// B3 6, B4 7. B2 is always there ("OK" without a caption of its own).
namespace qx {

class TFPytanieNumeru : public QDialog {
    Q_OBJECT
public:
    explicit TFPytanieNumeru(const TPytanieNumeracji& pytanie, QWidget* parent = nullptr);

    QLabel* Naglowek() const { return naglowek_; }
    QLabel* Tekst() const { return tekst_; }
    QLabel* DrugiTekst() const { return drugiTekst_; }
    // Button 1-4; nullptr for another number.
    QPushButton* Przycisk(int numer) const;

    void reject() override;   // the close box and Esc: as B1

private:
    QLabel* naglowek_ = nullptr;
    QLabel* tekst_ = nullptr;
    QLabel* drugiTekst_ = nullptr;
    QPushButton* przyciski_[4] = {};
};

// Shows the window modally for one answer and frees it.
int PokazPytanieNumeru(const TPytanieNumeracji& pytanie);

// Makes the numbering ask its question through this window.
void ZainstalujPytanieNumeru();

} // namespace qx

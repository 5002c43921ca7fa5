// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/forms/formatka.h"
#include "owners/lump_sum_tax.h"

class QRadioButton;

// The lump-sum tax of the current owner for a period of the working year
// (TFRyczaltOblicz): the report goes to the results window, the amount
// found becomes a transfer (type 36) or the owner's recorded advance.
namespace qx::owners_ui {

class TFRyczaltOblicz : public TFFormatka {
public:
    explicit TFRyczaltOblicz(QWidget* owner = nullptr);

    QRadioButton* BMiesiac;
    QRadioButton* BKwartal;
    QRadioButton* BPolRoku;
    QRadioButton* BRok;
    QRadioButton* CZaOkres;
    QRadioButton* COdPoczatku;
    TQXButton* BPrzelew;
    TQXButton* BZapiszZaliczke;

    Currency ObliczonaKwota;

    // The kind letter of the checked period.
    QChar RodzajOkresu() const;

    void BOKresClick();
    void Oblicz();
    void BPrzelewClick();
    void BZapiszZaliczkeClick();

    // The question before a recorded advance is rewritten; by default the
    // message box.
    std::function<bool(Currency zapisana)> PytajOZastapienie;
};

// The period kind letter of the checked one of four radio buttons ("M"
// when none of the others is checked).
QChar RodzajOkresuPrzyciskow(const QRadioButton* rok, const QRadioButton* polRoku, const QRadioButton* kwartal);

// A modeless window as a child of the main window's window area (the
// window itself when there is none).
void PokazWObszarzeOkien(QWidget* okno);

// The results window filled with the report lines and shown.
void PokazWyniki(const QString& tytul, const QList<owners::TLiniaWyniku>& linie);

// "Obliczenie podatku zryczaltowanego" and "Zestawienie dochodów w
// miesiacach".
void mObliczenieRyczaltuClick();
void mZestawienieDochodowWMiesiacachClick();

} // namespace qx::owners_ui

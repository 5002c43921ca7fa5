// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "firms/booking_parameters.h"
#include "framework/forms/formatka_edit.h"
#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qx::firms_ui {

// The current firm's booking parameters (form type 58), opened to add when
// the firm has no row yet, else to edit it under the edit's row lock.
class TFDaneFirmy : public TFFormatkaEdit {
public:
    explicit TFDaneFirmy(QWidget* owner = nullptr);
    qx::firms::ParametryKsiegowania Parametry() const;

    QTabWidget* Zakladki;
    std::array<int, qx::firms::LiczbaGrupZdarzen> Wartosci{};
    int Rozliczanie = 0;
    int TypPlac = 0;
    QGroupBox* Grupy[qx::firms::LiczbaGrupZdarzen];
    QPlainTextEdit* Tresc[qx::firms::LiczbaGrupZdarzen];
    QLineEdit* Kolumna[qx::firms::LiczbaGrupZdarzen];
    QPushButton* Wybierz[qx::firms::LiczbaGrupZdarzen];
    QCheckBox* Bity[6];
    QRadioButton *CPlaceBrutto, *CPlaceBruttobezUbezpieczonego;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void BZdarzenieClick(int grupa);
    void pokazZdarzenie(int grupa, bool ostrzegaj);
    int rodzaj_ = 0;
};

} // namespace qx::firms_ui

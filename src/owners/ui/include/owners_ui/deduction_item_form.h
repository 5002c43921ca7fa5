// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include "framework/forms/widgets.h"
#include <QDate>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QSpinBox;

// One item of the current owner's deduction register (type 28): a dated
// amount, the month (or, for annual deductions, the year) it is deducted in
// and its PIT/O or PIT/D position.
namespace qx::owners_ui {

inline constexpr int TypPozycjiEwidencji = 28;

// The register of the item being added or edited, set by the registers
// window.
extern int IdBiezacejEwidencji;

class TFEwidencja : public TFFormatkaEdit {
public:
    explicit TFEwidencja(QWidget* owner = nullptr);

    QDateEdit* EData;
    QPlainTextEdit* EOpis;
    TQXNumEdit* EKwota;
    QLabel* Label4;
    QComboBox* EMiesiacOdliczenia;
    QSpinBox* ERokOdliczenia;
    QComboBox* EPozycjaWPITO;
    QComboBox* cbInneWyrozniki;

    QDate PoprzedniaDataOdliczenia;

    void WypelnijPozycjePIT(int idEwidencji);
    int ZnajdzIndeksPozycji(int kod) const;
    bool CzyOdliczenieRoczne() const;
    void EDataChange();
    void EPozycjaWPITOChange();
    // The date checked and saved: 31 December by year, else the month's
    // first day.
    QDate NowaDataOdliczenia() const;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void pokazRok(bool roczne);
    int kodPozycji() const;
};

} // namespace qx::owners_ui

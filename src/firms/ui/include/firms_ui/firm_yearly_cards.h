// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace qx {
class TPBNumEdit;
}

namespace qx::firms_ui {

// "Rodzaj ewidencji" (form type 131): the kind of records a firm keeps from
// a year on, written on its opener's command (the firm card's).
class TFParametryDzialalnosci : public TFFormatkaEdit {
public:
    explicit TFParametryDzialalnosci(QWidget* owner = nullptr);
    int IdFirmy = 0;
    QSpinBox* ERok;
    QComboBox* CRodzajDzialalnosci;
    QCheckBox* cbNajemRyczalt;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;
};

// "Sposób opodatkowania" (form type 132): how an owner settles income tax
// from a year on, written on its opener's command (the owner card's).
class TFParametryOpodatkowania : public TFFormatkaEdit {
public:
    explicit TFParametryOpodatkowania(QWidget* owner = nullptr);
    int IdUdzialowca = 0;
    QSpinBox* ERok;
    QGroupBox *rgRozliczeniePodatku, *rgZasadyOgolne;
    QRadioButton* rbSposob[2];
    QRadioButton* rbZasady[3];
    QCheckBox *cbZaliczkiKwartalne, *cbRozliczajZeWspolmalzonkiem, *cbZaliczkiStale;
    TPBNumEdit* EZaliczkiStale;
    int Sposob() const;
    int ZasadyOgolne() const;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    void odswiez();
};

} // namespace qx::firms_ui

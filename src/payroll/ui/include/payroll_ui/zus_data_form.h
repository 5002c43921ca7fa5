// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka_edit.h"
#include "payroll/zus_data_state.h"
#include <array>

class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace qx {
class TQXNumEdit;
}

// The employee's ZUS data (type 51), one row per employee, keyed by the
// employee the card hands over ("IDPracownika", "NazwaPracownika"). Its
// boxes, dates and codes mirror TStanDanychZUS.
namespace qx::payroll_ui {

class TFDanePracownika : public TFFormatkaEdit {
public:
    explicit TFDanePracownika(QWidget* owner = nullptr);

    QTabWidget* Strony;
    std::array<QAbstractButton*, payroll::TStanDanychZUS::LiczbaPrzelacznikow> Przelaczniki{};
    std::array<QDateEdit*, payroll::TStanDanychZUS::LiczbaDat> Daty{};
    std::array<QLineEdit*, payroll::TStanDanychZUS::LiczbaKodow> Kody{};
    QLineEdit* ETytulUbezpieczeniaKod;
    QSpinBox* EWymiar1;
    QSpinBox* EWymiar2;
    TQXNumEdit* EDZdrowotneSkladka;
    QLineEdit* EObywatelstwo;
    QCheckBox* CCudzoziemiec1;
    QCheckBox* CCudzoziemiec2;
    QLineEdit* EPokrewienstwoKod;
    QCheckBox* CWspolneGospodarstwo;
    QLineEdit* ENiezdolnoscKod;
    QLineEdit* EZawodKod;
    QLineEdit* EPracaGorniczaKod;
    QLineEdit* EWyksztalcenieKod;
    QLineEdit* EPracaSzczegolnaKod;
    QLineEdit* EKasaKod;
    QLineEdit* EKasaNazwa;
    QDateEdit* EKasaData;
    QPushButton* BTytulUbezpieczeniaKod;

    payroll::TStanDanychZUS Stan;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;

private:
    void pokaz();
    QWidget* zbudujRejestracje1();
    QWidget* zbudujRejestracje2();
    QWidget* zbudujWyrejestrowanie();
    QLineEdit* poleKodu(QWidget* rodzic, int dlugosc, int rodzaj);
    int idPracownika_ = 0;
};

} // namespace qx::payroll_ui

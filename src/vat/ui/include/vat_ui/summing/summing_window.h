// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/forms/formatka.h"
#include "framework/forms/widgets.h"
#include "vat/summing/register_report.h"
#include "vat/summing/summing_layout.h"
#include <QDate>

class QAction;
class QDateEdit;
class QGroupBox;
class QMenu;
class QRadioButton;
class QSlider;
class QTextEdit;

namespace qx {
class TFlyTreeView;
}

// The summing of one VAT register over a period (TFSumowanieZapisow): the
// register from the list parameter "IDRejestruVAT", the sums of
// RV_VAT_RejestrRaport laid out as one tree (rates, then the category
// trees under each rate row) with a legend, and its print preview in the
// text results window. Shown modally; every change of a choice sums again.
namespace qx::vat_ui {

class TFSumowanieZapisow : public TFFormatka {
public:
    explicit TFSumowanieZapisow(QWidget* owner = nullptr);

    int IdRejestru = 0;
    int WariantVat7 = 0;
    QString NazwaRejestru;
    int Tryb = qx::vat::TrybNaliczony;
    QString Tytul;
    int WyborPoziomu = 2;

    QGroupBox* GVAT;
    QRadioButton* BNalezny;
    QRadioButton* BNaliczony;
    QGroupBox* GSumowanie;
    QDateEdit* EDataOd;
    QDateEdit* EDataDo;
    QGroupBox* rgJakieSumowac;
    QRadioButton* rbZaksiegowane;
    QRadioButton* rbWBuforze;
    QGroupBox* rgUklad;
    QRadioButton* rbPoziomy;
    QRadioButton* rbPionowy;
    QSlider* IndentDrzewa;
    TQXButton* BSumowanie;
    TQXButton* BDrukuj;
    TFlyTreeView* FT;
    QTextEdit* reLegenda;
    QMenu* pmMenuRejestr;
    QList<QAction*> PozycjeMenu;   // Tags 0 to 3

    void WczytajRejestr();
    // The period, the title and the first summing (FormShow).
    void FormShow();
    void PrzeliczSumowanie();
    void PokazPoziom(int tag);
    void UstawPoziomDrzewa();
    void IndentDrzewaChange(int wciecie);
    // Font and background of the rows by level (FTGetNodeAttributes).
    void UstawWygladWierszy();
    // What the print preview prints: the tree as it is shown.
    qx::vat::DaneWydrukuSumowania DaneWydruku();
    void BDrukujClick();

    bool Poziomy() const;
    bool WBuforze() const;
    const qx::vat::RaportRejestru& Raport() const { return raport_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void wypelnijDrzewo();
    void pokazLegende();
    qx::vat::RaportRejestru raport_;
    QList<qx::vat::LiniaLegendy> legenda_;
    bool pokazany_ = false;
    bool wTrakcie_ = false;
};

} // namespace qx::vat_ui

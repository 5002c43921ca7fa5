// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "assets/acceptance.h"
#include "assets_ui/purchase_steps.h"

#include <QDate>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qx {
class TMarkupLabel;
class TQXDateEdit;
class TQXNumEdit;
}

// The acceptance of a new fixed asset: its value and registration in a
// VAT register of fixed-asset purchases, the settlement of the purchase,
// the card, the earlier depreciation and the plan, in one transaction.
namespace qx::assets_ui {

class TFWizSTPrzyjecie : public TFWizSTZakup {
public:
    explicit TFWizSTPrzyjecie(QWidget* owner = nullptr);
    ~TFWizSTPrzyjecie() override;

    QWidget* TSTEwidencja;

    TQXDateEdit* EDTDataAmortyzacji;
    QCheckBox* CBBrakRat;
    TQXNumEdit* EStopienOdliczenia;
    QLabel* LStopienOdliczenia;
    TMarkupLabel* xlInformacja;
    QTableWidget* dbgPozycjeVAT;
    QPushButton* btPoprawVAT;
    QLineEdit* ENazwa;
    QLineEdit* ENrInwentarzowy;
    QLineEdit* EKRST;
    TQXNumEdit* EStawka;
    QPushButton* BEwidencjaAgain;
    TQXNumEdit* EWartoscNabycia;
    // Under the settlement's options: why they are greyed, hidden otherwise.
    QLabel* LPowodRozliczania;
    // The reason, empty while an option can be chosen.
    QString PowodBlokadyRozliczania() const;

    // The earlier depreciation section.
    QLabel* LBOdpisNaglowek;
    QLabel* Label7;
    std::array<QLabel*, 3> LBOkres;
    std::array<QLabel*, 3> LBRodzaj;
    std::array<TQXNumEdit*, 3> EOkres;
    std::array<TQXNumEdit*, 3> EOkresDW;
    assets::OkresyOdpisow Okresy;

    Currency WartoscPoczatkowa;
    QDate DataPrzyjecia;
    QString NrDowodu;

    void BNieKsiegujClick() override;
    void CBBrakRatClick();
    void EDataChange();
    void EWartoscChange();
    void btPoprawVATClick();
    void OdswiezPozycjeVAT();
    void UstalDotychczasoweOdpisy();
    void PokazWierszeOdpisow(bool pokaz);
    // The finish under a savepoint: a failure goes back to it and is
    // thrown, the wizard stays on its page.
    void Zakoncz() override;

protected:
    void PokazanoStrone(QWidget* strona, bool ponownie) override;
    bool MoznaDalej(QWidget* strona) override;
    void done(int r) override;

private:
    void stronaWartosci(bool ponownie);
    void stronaEwidencji(bool ponownie);
    void wartosciZZapisow();
    bool przelacznik_ = false;
    bool wPokazie_ = false;
};

// Runs the acceptance wizard; the new asset's id, -1 when none was made.
int UruchomPrzyjecieST(QWidget* owner);

} // namespace qx::assets_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "assets/yearly_limit.h"
#include "assets_ui/purchase_steps.h"

#include <QDate>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qx {
class TQXNumEdit;
}

// The modernisation of an asset in use: an operation of kind 2 with its
// value, date and document, optionally registered in a VAT register of
// fixed-asset purchases and linked to its purchase document, then the
// values and, on request, a new plan; one transaction for the run.
namespace qx::assets_ui {

class TFWizSTModernizacja : public TFWizSTZakup {
public:
    explicit TFWizSTModernizacja(QWidget* owner = nullptr);

    // Runs the wizard for the asset; false when it completed.
    bool UruchomDlaSrodka(int idSrodka);

    QLabel* Label4;
    QGroupBox* gbLimitAmortyzacji50kE;
    TQXNumEdit* neLimitRoku;
    TQXNumEdit* neLimitDlaTegoST;
    TQXNumEdit* neLimitSTDoOdpisu;
    QPushButton* bUzyjMaksimum;

    int IdSrodka = -1;
    int IdZapisu = -1;
    int IdOperacji = 0;
    Currency Wartosc;
    QDate Data;
    QString NrDokumentu;
    assets::LimitRoczny Limit;

    void BNieKsiegujClick() override;
    void bUzyjMaksimumClick();
    void neLimitSTDoOdpisuChange();
    // The finish under a savepoint: a failure goes back to it and the
    // wizard stays on its page, so a second "Zakończ" writes once.
    void Zakoncz() override;
    // The limit method (3, 4) from 2007 on without a write-off of kind 13.
    bool CzyLimit50kEUR();

protected:
    void PokazanoStrone(QWidget* strona, bool ponownie) override;
    bool MoznaDalej(QWidget* strona) override;

private:
    void stronaWartosci(bool ponownie);
    void stronaAmortyzacji();
    bool przelacznik_ = true;
    bool notatka_ = false;
};

} // namespace qx::assets_ui

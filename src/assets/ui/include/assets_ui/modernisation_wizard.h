// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "assets/yearly_limit.h"
#include "framework/wizard/wizard.h"

#include <QDate>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qx {
class TQXDateEdit;
class TQXNumEdit;
}

// The modernisation of an asset in use: an operation of kind 2 with its
// value, date and document, optionally registered in a VAT register of
// fixed-asset purchases and linked to its purchase document, then the
// values and, on request, a new plan; one transaction for the run.
namespace qx::assets_ui {

class TFrZapisST;

class TFWizSTModernizacja : public TFWizard {
public:
    explicit TFWizSTModernizacja(QWidget* owner = nullptr);

    // Runs the wizard for the asset; false when it completed.
    bool UruchomDlaSrodka(int idSrodka);

    QWidget* TSTStart;
    QWidget* TSTWartosc;
    QWidget* TSTRozliczanie;
    QWidget* TSTAmortyzacja;
    QWidget* TSTStop;
    QLabel* LWartoscOpis;
    TQXNumEdit* EWartosc;
    QLineEdit* ENrDokumentu;
    TQXDateEdit* EData;
    QPushButton* BRejVATAgain;
    QCheckBox* BNieKsieguj;
    TFrZapisST* FrZapisST;
    QLabel* Label4;
    QCheckBox* CBPlan;
    QGroupBox* gbLimitAmortyzacji50kE;
    TQXNumEdit* neLimitRoku;
    TQXNumEdit* neLimitDlaTegoST;
    TQXNumEdit* neLimitSTDoOdpisu;
    QPushButton* bUzyjMaksimum;
    QLabel* LStop;
    QLabel* EtykietaKroku1 = nullptr;

    int IdSrodka = -1;
    int IdZapisu = -1;
    int IdOperacji = 0;
    Currency Wartosc;
    QDate Data;
    QString NrDokumentu;
    assets::LimitRoczny Limit;

    void BNieKsiegujClick();
    void BAgainClick();
    void bUzyjMaksimumClick();
    void neLimitSTDoOdpisuChange();
    bool Dalej();
    // The finish under a savepoint: a failure goes back to it and the
    // wizard stays on its page, so a second "Zakończ" writes once.
    void Zakoncz() override;
    // The limit method (3, 4) from 2007 on without a write-off of kind 13.
    bool CzyLimit50kEUR();

protected:
    void PokazanoStrone(QWidget* strona, bool ponownie) override;
    QWidget* NastepnaStrona(QWidget* biezaca) override;
    QWidget* PoprzedniaStrona(QWidget* biezaca) override;

private:
    qx::db::Connection& polaczenie() const;
    void stronaWartosci(bool ponownie);
    void stronaAmortyzacji();
    QList<QWidget*> strony_;
    bool przelacznik_ = true;
    bool notatka_ = false;
};

} // namespace qx::assets_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include <QDate>

class QToolButton;

// The register's entries whose VAT falls due in the current period
// (TFZapisKasowyB, list type 113, object type 139): the rows
// RV_VAT_RejestrRaport generates for the user into RV_VAT_REJESTR_POZYCJE,
// "Generuj" to compute them again, "Sumowanie" for the register's summing.
// The register is the context identifier, the mode the list parameter
// "TrybRejestruOO" (1 VAT due, 2 input VAT, none: the cash-method view).
namespace qx::vat_ui {

class TFZapisKasowyB : public TFBrowser {
public:
    explicit TFZapisKasowyB(QWidget* owner = nullptr);

    int IdRejestru = 0;
    QString TrybTekst;
    QDate OkresOd, OkresDo;
    int DniMP = 90;
    QString OpisOkresu;
    QString Kontekst;
    // False when the last generation failed: the list then shows no rows
    // rather than stale ones.
    bool Wygenerowane = false;

    TQXButton* BGeneruj;
    TQXButton* BSumowanie;
    QToolButton* BWlasciwosciObiektu;

    void UtworzZapisyRejestru(bool kolumny);
    void BGenerujClick();
    void BSumowanieClick();
    void BDrukujClick();
    void BWlasciwosciObiektuClick();

private:
    void ustawKolumny();
};

} // namespace qx::vat_ui

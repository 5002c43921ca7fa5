// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "vat/print/register_print.h"
#include <QDate>
#include <QList>

class QToolButton;

namespace qx {
class TRamkaWlasciwosciObiektu;
}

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
    qx::TRamkaWlasciwosciObiektu* FrWlasciwosciObiektu;

    void UtworzZapisyRejestru(bool kolumny);
    void BGenerujClick();
    void BSumowanieClick();
    // "RV.Rap.RejVAT.RejKas", then the print of the working year's kind.
    void BDrukujClick();
    void BDrukujNew();
    // Down: the current row's entry in the properties frame (also as the
    // row changes); up: the frame hidden.
    void BWlasciwosciObiektuClick();

private:
    void ustawKolumny();
};

// The prints "Drukuj" offers from 2014: VAT due (1) for a sales register,
// input VAT (2) for variants 2 and 3, for variants 4 and 5 the list's mode's
// ("1", "2") or both; none for other variants.
QList<qx::vat::TPozycjaWyboruWydruku> PozycjeWydrukuBiezacego(const qx::vat::TKontekstWydrukuRejestru& k,
                                                              const QString& tryb);

// Before 2014: the cash-method register of the period [od, doDnia] (report
// kind 2, the sales layout of the working month). Slot 3 is the day after
// the period, as every print of that era reads it.
qx::vat::TWydrukRejestru WydrukKasowyPrzed2014(const qx::vat::TKontekstWydrukuRejestru& k, const QDate& od,
                                               const QDate& doDnia, const QString& opisOkresu);

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"

// The filter conditions of the declarations' lists that other list windows
// share.
namespace qx {

// Object type of the business events' list for rate changes, whose firm
// condition names the events' own column.
inline constexpr int TypListyZdarzenDoZmianyVAT = 134;

// "Firmy" (407, a list): the firms served by this program and active, by
// name (read through the data module whenever the values are asked; a
// database error reaches the caller). In the business events' list for
// rate changes the events of that firm, in any other list the rows of
// UdzialowiecFirma = 1 and ID_Udzialowca = the firm.
class TFCDFirmy : public TFilterComponent {
public:
    explicit TFCDFirmy(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

} // namespace qx

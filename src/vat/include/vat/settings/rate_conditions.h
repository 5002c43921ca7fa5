// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"

namespace qx::vat {

// "Stawki VAT" (125, a list): each rate of the rate list one may choose
// (every one but "?", "*" and "0E "), in list order, by its label, coded by
// its id. A rate's condition is the events' STAWKA_VAT equal to its label
// without "%"; an id naming no rate selects nothing.
class TFCStawkiVAT : public TFilterComponent {
public:
    explicit TFCStawkiVAT(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

} // namespace qx::vat

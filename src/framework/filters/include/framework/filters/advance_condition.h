// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"

namespace qx {

// "Zaliczka,dokument końcowy" (122): entries by their advance status
// (STATUS_ZALICZKI: 1 final document, 2 advance not settled, 3 advance
// settled, 0 or empty none). "Nie dotyczy" (4) stands only in the tree: the
// filter dialog offers the first three.
class TFCZaliczka : public TFilterComponent {
public:
    explicit TFCZaliczka(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

} // namespace qx

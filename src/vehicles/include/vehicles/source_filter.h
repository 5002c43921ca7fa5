// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"

// "Źródło" (202) of the internal documents' filter tree: a source of the
// firm's or a built-in one, picked in the sources' list (type 55).
namespace qx::vehicles {

class TFCZdrdloDW : public TFilterComponent {
public:
    explicit TFCZdrdloDW(TFilterHost* wlasciciel);
    // "id_zrodla = " the source; -1 ("Wszystkie") restricts nothing.
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    // "Wszystkie" and the sources by name.
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    // Cancelling the picker keeps the current source.
    int WybierzWartosc(int biezacy, QString& opis) override;
};

} // namespace qx::vehicles

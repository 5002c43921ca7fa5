// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"

namespace qx {
class TFilterHost;
}

// The filter tree of a register's entries list: its conditions by the
// register's variant, and the one condition of its own, the entry's vehicle.
namespace qx::vat {

// "Samochód" (718): one value node per vehicle of the current firm, "make:
// number" in that order; the condition is the entry's ID_SAMOCHODU.
class TFCJakiSamochod : public TFilterComponent {
public:
    explicit TFCJakiSamochod(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

// Appends the register list's conditions for the variant in their order and
// sets the key of its saved trees (KluczDrzewRejestru).
void DodajKomponentyRejestru(TFilterHost& okno, int wariant);

} // namespace qx::vat

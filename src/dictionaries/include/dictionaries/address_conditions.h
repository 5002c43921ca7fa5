// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/voivodeships.h"
#include "framework/filters/filter_component.h"
#include "framework/filters/typed_conditions.h"
#include <QStringList>

// The address conditions of list windows with a filter tree: the
// voivodeship (a list of the sixteen) and the town (typed).
namespace qx {

class TFilterHost;

// "Województwo" (403): value 1 to 16, "wojewodztwo = '<name>'".
class TFCWojewodztwo : public TFilterComponent {
public:
    explicit TFCWojewodztwo(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

// "Miejscowość" (404): the typed town against "miejscowosc": "like"
// contains, "LIKE" begins with, any other operator compares.
class TFCMiejscowosc : public TFCText {
public:
    explicit TFCMiejscowosc(TFilterHost* wlasciciel);
};

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"
#include "framework/grid/browse_model.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace qx::db {
class Connection;
}

// What the e-declarations list (type 98) reads: its source over the view
// RV_V_ZESTAWIENIE_EDEKLARACJI, its filter conditions, and the records a
// declaration's delete takes with it.
namespace qx::declarations {

inline constexpr int TypListyEDeklaracji = 98;

// The shown columns and keys by their positions in the view (never the XML
// or the receipt, which the services read by id).
QString ZrodloListyEDeklaracji();
// The select list of that source, position by position.
QStringList KolumnyListyEDeklaracji();
// The columns the list window shows, in the source's order, with their
// captions, kinds, hints and widths; the others are hidden.
QList<BrowseModel::ShownColumn> KolumnyOknaEDeklaracji();
// The list's model as the window has it: described by that table, its pages
// reading the shown columns only (the window reads the others of the
// current row).
void OpiszModelListyEDeklaracji(BrowseModel& m);

// The period date: Data_do (Miesiac_rok when empty) with the option
// FiltrPoDacieDo on, otherwise Miesiac_rok.
QString DataOkresuEDeklaracji(bool poDacieDo);

// "Typ e-deklaracji" (404): declarations of a template of that type.
class TFCDETypEDeklaracji : public TFilterComponent {
public:
    explicit TFCDETypEDeklaracji(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

// "Udziałowcy/firmy" (405): 0 the owners' declarations, 1 the firms'.
class TFCDUdzialowiecFirma : public TFilterComponent {
public:
    explicit TFCDUdzialowiecFirma(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

// "Udziałowcy" (406): one owner's declarations.
class TFCDUdzialowcy : public TFilterComponent {
public:
    explicit TFCDUdzialowcy(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

} // namespace qx::declarations

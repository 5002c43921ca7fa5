// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/sql_info.h"
#include <QString>

// A filter condition: one criterion ("Kontrahent", "Typ", "Kwota zapisu")
// by which a list window with a filter tree narrows its rows. It offers value
// nodes to the tree, turns a node's value into SQL, fills the value list of a
// filter-dialog line, picks a record, and turns a typed or chosen value with
// an operator into SQL. Derived classes override what their kind needs; the
// defaults below make a condition that restricts nothing.
namespace qx {

class TFilterHost;
class TFilterNode;

// Where the conditions put the choices of a list-kind line of the filter
// dialog (the dialog implements it).
class TFilterValueSink {
public:
    virtual ~TFilterValueSink() = default;
    virtual void DodajWartosc(int linia, const QString& caption, int code) = 0;
};

// Where a condition with a submenu puts its submenu items.
class TFilterMenuSink {
public:
    virtual ~TFilterMenuSink() = default;
    virtual void DodajPozycjeFiltruAutomatycznego(const QString& caption, int tag) = 0;
};

// Kinds of condition; the filter dialog chooses its editors by them.
enum TRodzajWarunku : int {
    WarunekTekst = 0,
    WarunekKwota = 1,
    WarunekWybor = 2,
    WarunekLista = 3,
    WarunekData = 4,
    WarunekTekstWybor = 5,
};

class TFilterComponent {
public:
    explicit TFilterComponent(TFilterHost* wlasciciel);
    virtual ~TFilterComponent();
    TFilterComponent(const TFilterComponent&) = delete;
    TFilterComponent& operator=(const TFilterComponent&) = delete;

    bool MaWartosci = true;         // offers value nodes (automatic-filter menu)
    TFilterHost* Wlasciciel = nullptr;
    int TypObiektu = 0;             // list opened to pick a value (pick kind)
    QString Nazwa;
    int IdKomponentu = -1;          // stored in saved trees; unique in one window
    int Rodzaj = WarunekTekst;
    bool MaMenu = false;

    // The condition of one value code; returns the node at which the tree
    // walk continues (the node above the value's group), none without a node.
    // Default: no condition, the parent of the node.
    virtual TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik);
    // The condition of a filter-dialog line. Default: the value text as a
    // code through WarunekSQL without a node, wrapped in "NOT (" ")" for "<>".
    virtual void WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL,
                                    SQLInfo& wynik);
    virtual void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag);
    virtual void WypelnijMenu(TFilterMenuSink& menu);
    virtual void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog);
    // Default: empties the description and lets the window pick a record of
    // TypObiektu (TFilterHost::WybierzRekord); 0 when nothing was chosen.
    virtual int WybierzWartosc(int biezacy, QString& opis);

    // A value node (kind 0) under parent.
    TFilterNode* DodajWezel(TFilterNode* parent, const QString& caption, int wartosc, int image);
    // A group node (kind 2, group flag) under parent.
    TFilterNode* DodajWezelGrupy(TFilterNode* parent, const QString& caption, int wartosc, int image);
};

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"
#include <QDate>
#include <QList>
#include <QString>

// The filter conditions of the declarations' lists (RV_DEKLARACJA with its
// template). Their component ids and value codes are stored in saved trees.
// Every fragment is bracketed; every value, today's date included, is bound.
namespace qx::declarations {

// The window name the type column tells the declarations list by.
inline const QString NazwaOknaListyDeklaracji = QStringLiteral("FDeklaracjaB");

// One value of a list condition: caption and code.
struct TWartoscFiltru {
    QString Podpis;
    int Kod = 0;
    bool operator==(const TWartoscFiltru&) const = default;
};

// What the declaration types offered depend on.
struct TKontekstTypow {
    bool Firma = false;              // the firm context, else the owner's
    bool ListaPracownikow = false;   // the employees' declarations list (99)
    bool OknoListy = false;          // the declarations list itself, not a details list
    int Rok = 0;
    QDate Miesiac;                   // the first day of the working month
    int SposobRozliczania = 0;       // the owner's tax settlement in Rok
    bool Liniowy = false;
};
// The tree's values (drzewo) or the dialog's.
QList<TWartoscFiltru> TypyDeklaracjiFiltru(const TKontekstTypow& k, bool drzewo);

// "Typ deklaracji" (401).
class TFCDETypDeklaracji : public TFilterComponent {
public:
    explicit TFCDETypDeklaracji(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
    // The session's context for the owning window.
    TKontekstTypow Kontekst() const;
};

// A condition of a fixed list of values.
class TFCListaDeklaracji : public TFilterComponent {
public:
    TFCListaDeklaracji(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu);
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;

protected:
    virtual QList<TWartoscFiltru> Wartosci(bool drzewo) const = 0;
};

// "Stan deklaracji" (402).
class TFCStanWzgledemUS : public TFCListaDeklaracji {
public:
    explicit TFCStanWzgledemUS(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;

protected:
    QList<TWartoscFiltru> Wartosci(bool drzewo) const override;
};

// "Status e-deklaracji" (403): a nested tree, a flat dialog list.
class TFCDEDeklaracja : public TFCListaDeklaracji {
public:
    explicit TFCDEDeklaracja(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;

protected:
    QList<TWartoscFiltru> Wartosci(bool drzewo) const override;
};

// "Serwer docelowy e-deklaracji" (408).
class TFCDEDSerwerDocelowy : public TFCListaDeklaracji {
public:
    explicit TFCDEDSerwerDocelowy(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;

protected:
    QList<TWartoscFiltru> Wartosci(bool drzewo) const override;
};

// "Gotowe, z terminem wysłania : " (409): ready ones by the planned date;
// 1900-01-01 counts as none.
class TFCDTerminEDeklaracji : public TFCListaDeklaracji {
public:
    explicit TFCDTerminEDeklaracji(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;

protected:
    QList<TWartoscFiltru> Wartosci(bool drzewo) const override;
};

// "Osoba podpisująca" (412): "nie przypisano" and the users who sign any
// declaration, read on every call (a failed read gives none).
class TFCPodpisujacy : public TFCListaDeklaracji {
public:
    explicit TFCPodpisujacy(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;

protected:
    QList<TWartoscFiltru> Wartosci(bool drzewo) const override;
};

// "Tryb deklaracji" (712).
class TFTrybDeklaracji : public TFCListaDeklaracji {
public:
    explicit TFTrybDeklaracji(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;

protected:
    QList<TWartoscFiltru> Wartosci(bool drzewo) const override;
};

// "Status deklaracji tradycyjnej" (713).
class TFCDTDeklaracja : public TFCListaDeklaracji {
public:
    explicit TFCDTDeklaracja(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;

protected:
    QList<TWartoscFiltru> Wartosci(bool drzewo) const override;
};

// "Udostępnienie w Portalu Klienta" (714).
class TFGotoweNaPortalKlienta : public TFCListaDeklaracji {
public:
    explicit TFGotoweNaPortalKlienta(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;

protected:
    QList<TWartoscFiltru> Wartosci(bool drzewo) const override;
};

// "Data" (108, typed): the period expression, the operator and the bound
// date; a text that is no date binds NULL and so selects nothing.
class TFCDEDataDeklaracji : public TFilterComponent {
public:
    explicit TFCDEDataDeklaracji(TFilterHost* wlasciciel);
    void WarunekSQLWartosci(const QString& wartosc, const QString& operatorSQL, SQLInfo& wynik) override;
};

// The period of a declaration for the filters: its 'to' date, or its month
// when it has none, with the option "FiltrPoDacieDo"; else its month.
QString WyrazenieOkresuDeklaracji();

} // namespace qx::declarations

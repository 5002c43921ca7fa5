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

// A condition of a fixed list of values: the values of the tree or the
// dialog and the condition of a code (a code it does not know leaves the
// condition untouched).
class TFCListaDeklaracji : public TFilterComponent {
public:
    using FunkcjaWartosci = QList<TWartoscFiltru> (*)(bool drzewo);
    using FunkcjaWarunku = void (*)(int wartosc, SQLInfo& wynik);
    TFCListaDeklaracji(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu, FunkcjaWartosci wartosci,
                       FunkcjaWarunku warunek);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;

    const FunkcjaWartosci Wartosci;

private:
    FunkcjaWarunku warunek_;
};

#define QX_KOLUMNA_LISTY_DEKLARACJI(klasa)                                                                              \
    class klasa : public TFCListaDeklaracji {                                                                           \
    public:                                                                                                             \
        explicit klasa(TFilterHost* wlasciciel);                                                                        \
    }

// "Stan deklaracji" (402).
QX_KOLUMNA_LISTY_DEKLARACJI(TFCStanWzgledemUS);
// "Serwer docelowy e-deklaracji" (408).
QX_KOLUMNA_LISTY_DEKLARACJI(TFCDEDSerwerDocelowy);
// "Gotowe, z terminem wysłania : " (409): ready ones by the planned date;
// 1900-01-01 counts as none.
QX_KOLUMNA_LISTY_DEKLARACJI(TFCDTerminEDeklaracji);
// "Osoba podpisująca" (412): "nie przypisano" and the users who sign any
// declaration, read on every call (a failed read gives none).
QX_KOLUMNA_LISTY_DEKLARACJI(TFCPodpisujacy);
// "Tryb deklaracji" (712).
QX_KOLUMNA_LISTY_DEKLARACJI(TFTrybDeklaracji);
// "Status deklaracji tradycyjnej" (713).
QX_KOLUMNA_LISTY_DEKLARACJI(TFCDTDeklaracja);
// "Udostępnienie w Portalu Klienta" (714).
QX_KOLUMNA_LISTY_DEKLARACJI(TFGotoweNaPortalKlienta);
#undef QX_KOLUMNA_LISTY_DEKLARACJI

// "Status e-deklaracji" (403): a nested tree, a flat dialog list.
class TFCDEDeklaracja : public TFCListaDeklaracji {
public:
    explicit TFCDEDeklaracja(TFilterHost* wlasciciel);
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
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

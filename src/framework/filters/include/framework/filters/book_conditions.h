// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"
#include "framework/filters/typed_conditions.h"
#include <QDate>
#include <QList>
#include <array>
#include <functional>
#include <span>

// The filter conditions of the book and VAT register lists (and of the other
// list windows that register the parameterised ones). Component ids and value
// codes are stored in saved filter trees and never change.
//
// Every answer is computed when it is asked, from the current firm
// (AktualnaFirma: id, kind of records), the working month (AktualnyMiesiac,
// AktualnyRok, AktualnyKoniecMiesiaca) and today's date. Conditions are
// written on the columns of RV_ZAPIS (or the view RV_V_ZAPIS_RYCZALT) as the
// list's query names them; values reach the text only as integer codes, ISO
// date literals or quoted and escaped literals. Every condition of more than
// one part is bracketed, so it never widens the conditions it is joined to.
// Dates are compared as ranges; a month "in every year" goes through the
// function RV_MonthOf, the same on both engines.
//
// Reads (names, value nodes, submenus) go through the data module DataM; a
// database error reaches the caller, except in the classification tree (see
// TFCZapisKlasyfikacja).
namespace qx {

// Today as the conditions see it: the system date unless a source is set
// (tests fix the day; an empty function restores the system date).
QDate DzisiajWarunkow();
void UstawZrodloDaty(std::function<QDate()> zrodlo);

// The six lump-sum rates in percent of the current context. The program sets
// the source to its program-wide rates; without one every rate is 0.
std::array<double, 6> StawkiRyczaltuWarunkow();
void UstawZrodloStawekRyczaltu(std::function<std::array<double, 6>()> zrodlo);

// Dates of the week of "Bieżący tydzień": S is the last Sunday (today on a
// Sunday), E = S + 7; the week holds the dates after S up to E.
struct TTydzien {
    QDate S;
    QDate E;
};
TTydzien BiezacyTydzien(const QDate& dzisiaj);

// Object types of the owner list window the conditions tell apart.
inline constexpr int TypListyZdarzen = 12;
inline constexpr int TypListyDeklaracji = 30;
inline constexpr int TypListyDokumentowFinansowych = 36;
inline constexpr int TypListyPracownikow = 45;
inline constexpr int TypListyKontrahentow = 4;
inline constexpr int TypListyKategorii = 11;
// Component ids of TFCOkresy with a meaning of their own.
inline constexpr int IdOkresowZatrudnienia = 603;
inline constexpr int IdOkresowBezWarunku = 604;

// One value of a fixed list: its text (UTF-8) and code; a value marked
// Podrzedna hangs in the tree under the last value before it not so marked.
struct TWartoscListy {
    const char* Nazwa;
    int Kod;
    bool Podrzedna = false;
};

// A list-kind condition whose tree nodes and dialog values are one fixed list,
// the same texts and codes in both; the tree may open with "Wszystkie" (-1).
class TFCListaWartosci : public TFilterComponent {
public:
    TFCListaWartosci(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu,
                     std::span<const TWartoscListy> wartosci, bool zWszystkimi);
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;

private:
    std::span<const TWartoscListy> wartosci_;
    bool zWszystkimi_ = false;
};

// "Przychód-Rozchód" (112): 1 revenue, any other code costs.
class TFCPR : public TFCListaWartosci {
public:
    explicit TFCPR(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
};

// "Stan Rozliczenia" (111): not subject, settled, unsettled (overdue or not).
class TFCRozliczenie : public TFCListaWartosci {
public:
    explicit TFCRozliczenie(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
};

// "Art 24D" (127): cost entries by their art. 24d state in the working month.
class TFCArt24D : public TFCListaWartosci {
public:
    explicit TFCArt24D(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
};

// "Tak" (1) / "Nie" (0) on a 0/1 column expression; mode 1 is the only mode
// that writes a condition.
class TFCBool : public TFCListaWartosci {
public:
    TFCBool(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int idKomponentu,
            int tryb);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    QString Kolumna;
    int Tryb = 1;
};

// As TFCBool with the answers reversed: "Tak" selects the rows whose flag is
// 0 or empty (the carry-over rows are those not renumbered).
class TFCZPrzeniesienia : public TFCBool {
public:
    using TFCBool::TFCBool;
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
};

// "Typ VAT" (113): the VAT types 0 ("Brak", only with the flag) to 10, and
// the art. 100 / art. 28b parts of types 8 and 6 (codes 108, 106).
class TFCZapisTypVAT : public TFilterComponent {
public:
    TFCZapisTypVAT(TFilterHost* wlasciciel, bool zBrak);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
    bool ZBrak = false;
};

// "Odliczenie VAT" (101): codes up to 4 are the deduction; 5, 6, 7 the kinds
// of "Bez odliczenia" (other, fuel, vehicles).
class TFCZapisOdliczenieVAT : public TFilterComponent {
public:
    explicit TFCZapisOdliczenieVAT(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

// The book column (102), by the firm's kind of records: book columns of the
// older layout (shown in the newer layout's numbers when it holds for the
// working year), rental revenue / costs, or the six lump-sum rates. The
// caption is fixed when the condition is made.
class TFCZapisKolumna : public TFilterComponent {
public:
    explicit TFCZapisKolumna(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

// Periods on a date column: the week, today's month or the working month in
// every year, the working year (employees' list only), a month of every
// year. Id 603 works on the employment dates instead (employed in the
// period, left, not left); id 604 writes no condition.
class TFCOkresy : public TFilterComponent {
public:
    TFCOkresy(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int idKomponentu);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
    QString Kolumna;
};

// "Miesiąc odliczenia VAT" (109): the deduction month, today's or one of
// every year.
class TFCZapisMiesiacOdliczeniaVAT : public TFilterComponent {
public:
    explicit TFCZapisMiesiacOdliczeniaVAT(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;
};

// "Określony" (1) / "Nieokreślony" (2) on one nullable date column: the tax
// point (715) and the deduction month (716).
class TFCDataOkreslona : public TFCListaWartosci {
public:
    TFCDataOkreslona(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int idKomponentu);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    QString Kolumna;
};
class TFCDataNaliczeniaVAT : public TFCDataOkreslona {
public:
    explicit TFCDataNaliczeniaVAT(TFilterHost* wlasciciel);
};
class TFCMiesiacOdliczeniaVAT : public TFCDataOkreslona {
public:
    explicit TFCMiesiacOdliczeniaVAT(TFilterHost* wlasciciel);
};

// "Kontrahent" (103): a contractor picked in the contractors' list; no
// automatic-filter item, its nodes come only from saved trees.
class TFCZapisKontrahent : public TFilterComponent {
public:
    explicit TFCZapisKontrahent(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    // Cancelling the picker keeps the current contractor.
    int WybierzWartosc(int biezacy, QString& opis) override;
};

// "Kategoria" (104): a submenu of the firm's active categories; a category's
// caption node carries the whole category (code -id), its classifications
// hang under it as their tree. Entries are found through their link rows in
// RV_KLASYFIKACJA_ZAPISU. Reading a category's tree keeps what was read
// when a read fails.
class TFCZapisKlasyfikacja : public TFilterComponent {
public:
    explicit TFCZapisKlasyfikacja(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijMenu(TFilterMenuSink& menu) override;
    // Cancelling the picker clears the value (0).
    int WybierzWartosc(int biezacy, QString& opis) override;
};

// One pair of rate columns as "Licz VAT" checks it: the net and VAT columns
// of RV_ZAPIS and the rate's whole percent.
struct TParaStawkiVAT {
    QString Netto;
    QString Vat;
    int Procent = 0;
};
// The pairs of the program's rate list, each at its own percent. The VAT
// registers set the source; without one "Licz VAT" is not available.
QList<TParaStawkiVAT> StawkiLiczVAT();
void UstawZrodloStawekVAT(std::function<QList<TParaStawkiVAT>()> zrodlo);

// "Licz VAT" (120): "Tak" (1) when the VAT of every rate pair equals its net
// times the rate rounded half away from zero to the grosz (an empty amount
// counts as 0), "Nie" (0) when any of them differs.
class TFCNieLiczVAT : public TFCBool {
public:
    explicit TFCNieLiczVAT(TFilterHost* wlasciciel);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
};
// The "Tak" condition of TFCNieLiczVAT over the given pairs.
QString WarunekVATWyliczony(const QList<TParaStawkiVAT>& pary);

// "Kwota zapisu" (106) on kwota_zapisu.
class TFCZapisKwota : public TFCKwota {
public:
    explicit TFCZapisKwota(TFilterHost* wlasciciel);
};

} // namespace qx

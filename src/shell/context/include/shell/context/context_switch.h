// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/context/context_view.h"
#include "shell/context/navigation_history.h"

#include <QString>

// The working context of the session: program level (2), one owner (4) or
// one firm (8), entered only through ZmienKontekst, which runs its steps in
// order on the view. Loading the firm or owner comes before anything else
// changes: a refused or failed load leaves the previous context whole
// (kind, session records, working period, rates, windows, menus). Once the
// new context is loaded, an exception of a later check is held until the
// switch has finished, then raised, so the new context is whole as well.
// GUI thread only.
namespace qx {

class TKontekstPracy {
public:
    explicit TKontekstPracy(TWidokKontekstu& widok);

    int Rodzaj() const { return rodzaj_; }
    bool Trwa() const { return trwa_; }
    THistoriaNawigacji& Historia() { return historia_; }
    const THistoriaNawigacji& Historia() const { return historia_; }

    // True when the context was entered (also program level).
    bool ZmienKontekst(int rodzaj, int id, bool zHistoria);

    // The menu items of the context (exactly one flag set).
    void UstawMenuKontekstu(bool program, bool firma, bool udzialowiec);

    // History (the view's OdswiezHistorie follows each change).
    void WyczyscHistorie();
    void DodajDoHistorii(int rodzaj, int id, const QString& nazwa);
    void PrzejdzWHistorii(int n);

    // Working month. At program level they do nothing.
    // A month of the popup: stored, shown, every list window refreshed.
    void WybierzMiesiac(int miesiac);
    // A year of the popup: refused without activity (firm) or taxation
    // (owner) records for it; otherwise stored and the context reloaded.
    // Refused, the popup's year item of the working year is ticked again.
    bool WybierzRok(int rok);
    // Sets, stores and propagates the month (also used by other subsystems).
    void UstawMiesiacAktualny(int rok, int miesiac);
    // After the quick month dialog's OK: the month set, and with another
    // year the context reloaded. A year without activity (taxation)
    // records is refused as by the year items; false then.
    bool PoWyborzeSzybkimMiesiacem(int rok, int miesiac, bool zmianaRoku);

    // The working month as status panel 1 shows it ("październik 2011").
    static QString OpisMiesiaca(const QDate& data);
    // The folder whose existence shows the developer menu "HN".
    static QString FolderDeweloperski();

    // The verify-history-now flags set by the loaders.
    bool WeryfikujHistorieFirmy = false;
    bool WeryfikujHistorieUdzialowca = false;

private:
    void ZapiszMiesiac(const QDate& dzien);
    // The stored month in the session, the status bar and the open lists.
    void PokazMiesiac(const QDate& dzien);
    bool RokDozwolony(int rok);
    void UstawPaneleStatusu(int rodzaj, const QString& nazwa, const QString& rodzajTekst);
    void UstawPanelVAT();
    void KrokiFirmy(int id, QString& nazwa, QString& rodzajTekst, bool zHistoria);

    TWidokKontekstu& widok_;
    THistoriaNawigacji historia_;
    int rodzaj_ = 2;
    bool trwa_ = false;
};

// Set just before the owner editor opens to verify a history the program
// completed by itself; the editor shows the taxation page for it and its
// save clears it.
extern bool ZnacznikWeryfikacjiHistorii;

// The loaders of the current firm and owner; false when the record lacks
// what the program needs (the caller shows why). The firm loader changes
// nothing then; the owner loader has written the id, names, NIP, folder and
// working period. Query errors count as a missing row. They ask the
// history notice and set the flags of the context.
bool WczytajAktualnaFirme(int id, TKontekstPracy& kontekst, TWidokKontekstu& widok);
bool WczytajAktualnegoUdzialowca(int id, TKontekstPracy& kontekst, TWidokKontekstu& widok);
// The firm's RV_HISTORIA or the owner's HISTORIA is set.
bool HistoriaPotwierdzona(int id, bool firma);
// The lump-sum rates of the latest year not after the working year; no
// row: the warning and the rates stay.
void WczytajStawkiRyczaltu();

} // namespace qx

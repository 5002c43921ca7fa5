// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QObject;

// The edit forms the dispatcher runs on paths of their own, registered as
// runners of ObjectTypeRegistry: book entries (8) and vehicle costs (103) on
// the one book-entry form and VAT register entries (102), both of which open
// the sales-invoice statement form (76) for an entry made from one; what
// other subsystems hand to an internal document and the book entries made
// from one.
namespace qx {

class ObjectTypeRegistry;
class TDataSet;
class TDataM;
class TCommand;

// The vehicle the book-entry form works for: 0 for book entries, the
// vehicle of the vehicle-cost list for 103. Set before each run.
extern int IdSamochoduZapisu;

// One line a computation hands to the internal document it asks for (the
// ZUS settlement, the depreciation, the art. 24d write-off, postings of
// register entries or contract bills, an asset's write-off).
struct TPozycjeOpis {
    QString Opis;
    Currency Kwota;
    int IdZapisu = 0;   // the book entry it comes from, 0 none
    int IdSrodka = 0;   // the fixed asset it is for, 0 none
};
struct TMyCreator {
    QList<TPozycjeOpis> ListaOpisow;
};

// What the module that asks for a new internal document sets just before
// the form opens in add mode with the prepare flag: the RV_ZRODLO_DW source
// (preselected, and the one the posting to the book looks at), the business
// event it is booked under (applied when above 0), items as descriptions
// ("Opis pozycji"), "Zaksieguj" ticked, the first description line and the
// items, which the form stores and then empties. Every filler sets the
// whole context (Wyczysc first).
struct TKontekstNowegoDW {
    int IdZrodla = 0;
    int IdZdarzenia = 0;
    bool OpisPozycji = false;
    bool Zaksieguj = false;
    QString Opis1;
    TMyCreator MyCreator;
    // STATUS bits the document is stored with besides its source's (bit 2
    // while the depreciation's form is open).
    int Status = 0;
    void Wyczysc() { *this = TKontekstNowegoDW(); }
};
extern TKontekstNowegoDW KontekstNowegoDW;

struct TKontrahentDowodu {
    int Id = 0;
    QString Rodzaj;
    QString Adres;
    QString Nazwa;
    QString NIP;
};

// After the internal-document form has closed: the book entry its booking
// made, empty when the document was not saved, not booked or the entry was
// cancelled.
extern QString OstatnioDodanyRekord;

// The automatic posting the book-entry form is prepared with.
struct TKsiegowanieAutomatyczne {
    int IdZdarzenia = 0;
    QString Zdarzenie;
    int Rodzaj = 0;      // the STATUS bit it adds: 0, 4 an art. 24d document, 6 an asset or the depreciation
    int IdZrodla = 0;
    QDate Data;
    QString Numer;
    Currency Kwota;
    bool BezVAT = true;
    int Kolumna = -1;    // -1 none
    TKontrahentDowodu Kontrahent;
    // An edit of a stored entry: only Kwota goes into it, in both amounts.
    bool TylkoKwota = false;
};

// The book-entry form's window implements it to take a posting.
class ZapisAutomatyczny {
public:
    virtual ~ZapisAutomatyczny() = default;
    virtual void UstawKsiegowanieAutomatyczne(const TKsiegowanieAutomatyczne& dane) = 0;
};

// Adds a book entry (type 8) whose form opens prepared with the posting:
// a one-shot preset the runner of 8 takes over, cleared after the add and
// on an exception. The saved entry's identifier, empty when none was saved.
QString DodajZapisKsiegowany(TDataM& dm, const TKsiegowanieAutomatyczne& k, TCommand* polecenie, bool transakcja);

// Edits the stored book entry `id` with the caller's new amount in both of
// its amount fields (the rest as stored); true when it was saved.
bool EdytujZapisZNowaKwota(TDataM& dm, const QString& id, Currency kwota, TCommand* polecenie);

// The entry was made from a sales-invoice statement (column ZEST_SPRZED).
bool JestZestawieniemSprzedazy(const TDataSet& rekord);

// One run of a record's form on a runner's path, with the runner's
// arguments.
struct PrzebiegFormatki {
    QObject* wlasciciel;
    int typ;
    int tryb;
    TCommand* polecenie;
    bool przygotuj;
    int& kontekst;
    int& nawigacja;
};

// The general path with the form registered under typFormy: the document
// kind for the form, the linked-documents button (dokumenty, or by the
// type), the save button by the edit right, the run. przed sees the form
// before the run; po, when given, after it, and the form is then freed here
// instead of by the run. A missing form says the function is not available.
QString UruchomFormatkeTypu(const PrzebiegFormatki& p, int typFormy, std::optional<bool> dokumenty,
                            const std::function<void(QObject*)>& przed = {},
                            const std::function<void(QObject*, const QString&)>& po = {});

// The runners of 8, 102 and 103.
void registerDispatchRunners(ObjectTypeRegistry& registry);

} // namespace qx

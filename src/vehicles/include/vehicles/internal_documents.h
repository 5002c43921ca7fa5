// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/dispatch/special_forms.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace qx::db {
class Connection;
}

// The internal document as the form of type 23 writes it (RV_DOWOD_WEWNETRZNY
// made by RV_DowodWewnetrznyDodaj inside the add's transaction; items in
// RV_POZYCJA_DOWODU_WEWNETRZNEGO by ID_DOWODU_WEWNETRZNEGO, amounts and
// quantities in 1/10000). The document's amount is always its items': the
// amounts (kind 2 "Opis pozycji") or each quantity x price rounded to 0.01
// (kind 1 "Ilosc x Cena").
namespace qx::vehicles {

enum RodzajPozycjiDW { IloscCena = 1, OpisPozycji = 2 };

// What the document form hands to the item form it opens (RodzajDW, IdDW).
struct TKontekstPozycjiDW {
    int Rodzaj = OpisPozycji;
    int IdDowodu = 0;
};
extern TKontekstPozycjiDW KontekstPozycjiDW;

// The document date the form takes from a day-number parameter
// ("Data24dPDOF", "DataLikwidacji"): days since 1900-01-01; 0 or none gives
// a null date.
QDate DataZParametru24d(const QVariant& numerDnia);

// The status bits of a source: 4 for depreciation (Typ 3), 2 for the
// art. 24d sources (10, 11), else (and an unknown source) 0.
int StatusWgZrodla(qx::db::Connection& c, int idZrodla);
// The source's header text (EkstraOpis, may be empty); an unknown source
// gives "Dowód wewnętrzny".
QString TekstNaglowkaZrodla(qx::db::Connection& c, int idZrodla);
// The source's Typ, 1 when the source is unknown.
int TypZrodla(qx::db::Connection& c, int idZrodla);

struct PozycjaDowodu {
    int Id = 0;
    QString Tekst;
    QString JednostkaMiary;
    Currency Ilosc;
    Currency Kwota;          // the price (kind 1) or the line's amount (kind 2)
    int IdZapisu = 0;
    int IdSrodka = 0;        // the fixed asset the line is for, 0 none
};
// The item's value in the document's amount for the kind.
Currency WartoscPozycji(const PozycjaDowodu& p, int rodzaj);
// Adds an item as the document's next number; its identifier.
int DodajPozycje(qx::db::Connection& c, int idDowodu, const PozycjaDowodu& p);
void ZmienPozycje(qx::db::Connection& c, const PozycjaDowodu& p);
QList<PozycjaDowodu> PozycjeDowodu(qx::db::Connection& c, int idDowodu);

// Writes the context's items as the document's items (text: the first 99
// characters, no unit or quantity), in list order, and empties the list;
// returns the document's new amount (kind 2).
Currency ZapiszPozycjeZKontekstu(qx::db::Connection& c, int idDowodu, TKontekstNowegoDW& kontekst);
// A copy's items: the template's text, unit, quantity and price, without
// the book-entry links.
void KopiujPozycjeWzoru(qx::db::Connection& c, int idWzoru, int idDowodu);

// The document's amount from its items for the kind; stored and returned.
Currency PrzeliczKwoteDowodu(qx::db::Connection& c, int idDowodu, int rodzaj = OpisPozycji);

// Texts of the items whose book entry no longer exists.
QStringList PozycjeBezZapisow(qx::db::Connection& c, int idDowodu);

// What the form saves besides the items. STATUS follows the source; the
// reservation is released.
struct NaglowekDowodu {
    int Id = 0;
    QString Numer;
    QDate Data;
    int IdZrodla = 1;
    int IdZdarzenia = 0;
    int Rodzaj = OpisPozycji;
    QString Opis1;
    QString Nazwa;
    QString Opis2;
    bool KwotaSlownie = true;
    TKontrahentDowodu Kontrahent;
    int Status = 0;          // bits added to the source's
};
void ZapiszNaglowekDowodu(qx::db::Connection& c, const NaglowekDowodu& n);

// Deletes a document made for a form that was cancelled, with its items.
void UsunDowod(qx::db::Connection& c, int idDowodu);

// The book entries posted from the document (IDDWRozliczajacego).
QList<int> ZapisyDowodu(qx::db::Connection& c, int idDowodu);

} // namespace qx::vehicles

namespace qx::vehicles {

// The list of documents: the first book-entry number posted from the
// document (empty: none), the numbers posted from a set of documents, and
// whether a depreciation document (STATUS bit 2) is among them.
QString NumerZapisuDowodu(qx::db::Connection& c, int idDowodu);
QStringList NumeryZapisowDowodow(qx::db::Connection& c, const QList<qint64>& ids);
bool JestDowodAmortyzacji(qx::db::Connection& c, const QList<qint64>& ids);
// The book entries made from the booked documents: of the same counterparty
// and number, or linked by IDDWRozliczajacego.
QList<qint64> ZapisyKsiegujaceDowodow(qx::db::Connection& c, const QList<qint64>& ids);
// The statement of the documents' list (list 23): its source, the join of
// the sources, and the firm's condition naming :firmaDowodow.
QString ZrodloListyDowodow();
QString ZlaczenieListyDowodow();
QString FiltrListyDowodow();

// The sum of the documents' amounts under the list's condition (its own
// bound values) and the joins its conditions need.
Currency SumaDowodow(qx::db::Connection& c, const QString& warunek, const QVariantMap& parametry,
                     const QString& join = {});

} // namespace qx::vehicles

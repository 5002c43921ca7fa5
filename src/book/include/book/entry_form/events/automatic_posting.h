// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Automatic postings: other subsystems fill the book-entry form before it
// opens (car costs, payroll lists, contract bills, internal documents), and
// the trade-document import hands a "Defaults" record that the loader
// applies to a new entry. No widgets: the window hands the posting over
// before its load (PrzygotujKsiegowanieAutomatyczne, so that the loader
// keeps those values) and applies the rest after it.
#include "core/common/currency.h"
#include <QDate>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

namespace qx::book {

class FormularzZapisu;
class KwotyZapisu;
struct StanZapisu;
struct UstawieniaUkladu;

// UstawKsiegowanieAutomatyczne's arguments, in its order, and the
// counterparty the caller sets on the form's frame afterwards.
struct KsiegowanieAutomatyczne {
    int IdZdarzenia = 0;
    QString Opis;
    int Kolumna = -1;                // older-layout column, lump-sum rate or rental kind; -1 none
    bool BezVAT = true;              // "Brak", else the domestic type of the direction
    Currency Kwota;
    QString NumerDowodu;
    QDate DataKsiegowania;
    int IdDowoduWewnetrznego = 0;    // IDDWRozliczajacego, 0 none
    int BitStatusu = 0;              // 0 ... 31, added to STATUS

    int IdKontrahenta = 0;
    QString RodzajKontrahenta;
    QString KontrahentNip, KontrahentNazwa, KontrahentAdres;
};

// What the loader keeps with ZachowajWartosci: event, STATUS bit, internal
// document, description, number, column, booking date, counterparty and
// the book amount. Throws std::invalid_argument for a bit outside 0 ... 31.
void PrzygotujKsiegowanieAutomatyczne(const KsiegowanieAutomatyczne& a, const UstawieniaUkladu& u, StanZapisu& s,
                                      KwotyZapisu& k);

// After the load: the column's handler, the VAT type ("Brak" without VAT
// or for a firm that pays none), the lists enabled as for a new entry
// without positions, the book amount, and the columns 7 ... 14 of an
// art. 24d internal document (bit 4; KolumnyWyksiegowania read on c), else
// those boxes zero.
void ZastosujKsiegowanieAutomatyczne(qx::db::Connection& c, const KsiegowanieAutomatyczne& a, FormularzZapisu& f);

// The "Defaults" record: element n is d[n] (missing elements read as
// empty). Every element the form reads is checked for its kind first; one
// of the wrong kind throws EMessOut naming it, and nothing of the record
// is applied. Then the form takes the record as ZastosujDomyslne does; the
// classifications of an event (element 31, unless the firm keeps a
// lump-sum register) and one further classification (32) go to the model
// for a new entry, or at once on c for a saved one.
void ZastosujDomyslne(qx::db::Connection& c, FormularzZapisu& f, const QVariantList& d);

// The refusal of an element of the wrong kind: its number and the kind
// expected.
QString TekstBlednegoElementuDomyslnych(int n, const QString& rodzaj);

} // namespace qx::book

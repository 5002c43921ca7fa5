// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The checks of the art. 24d consequence entries ("zapisy wyksięgowujące":
// book entries with STATUS bit 4, booked from the internal documents of
// sources 10 and 11) against those documents, the repairs the discrepancies
// window offers, and the fixed assets whose purchase documents wait for
// verification. Money in results is BIGINT 1/10000.
namespace qx::book {

// Discrepancy kinds (Punkt of RV_ListaBlednych24dPDOF; 0 is a firm row).
// The ID of a row is what its repair touches.
enum PunktRozbieznosci24d {
    BrakDowodu = 1,                 // entry: its document does not exist
    DowodNiezaksiegowany = 2,       // entry: its document is not booked
    BezDowodu = 3,                  // entry: names no document
    DowodZPozycjamiBezZapisow = 4,  // entry: its booked document has items of missing entries
    ZapisWBuforze = 5,              // entry in the buffer
    NiezaksiegowanyDowod24d = 6,    // document: not booked, with items of existing entries
    PozycjaBezZapisu = 7,           // item of a booked document naming a missing entry
    KwotaNiezgodna = 9,             // entry: its amount differs from its booked document's
};

// Repair kinds: 1 delete the entry, 2 delete the document item, 3 delete
// the document, 4 set the entry's amount from its document; 0 none.
enum RodzajNaprawy24d { BezNaprawy = 0, UsunZapis = 1, UsunPozycjeDowodu = 2, UsunDowod = 3, UstawKwoteZapisu = 4 };

// The texts of a kind: its description and recommendation (empty for a
// kind without one), and its repair.
QString OpisPunktu24d(int punkt);
QString RekomendacjaPunktu24d(int punkt);
int RodzajNaprawyPunktu24d(int punkt);

// The mask of every kind (RV_ListaBlednych24dPDOF's third argument): bit
// k - 1 selects kind k.
constexpr int WszystkieRodzaje24d = 1023;

// One accepted repair: the kind and the id of the row.
struct Naprawa24d {
    int Rodzaj = BezNaprawy;
    int Id = 0;
    bool operator==(const Naprawa24d&) const = default;
};

// Runs the repairs in one transaction on the connection, each kind and id
// once, in the order given (kind 0 does nothing). An error rolls all of
// them back and reaches the caller. Deleting an entry booked from a
// document no other entry is booked from marks that document as not
// booked; deleting an item sets its document's amount to the sum of the
// rest and its booked entries follow, as repair 4 makes them.
void WykonajNaprawy24d(qx::db::Connection& c, const QList<Naprawa24d>& naprawy);

// RV_ListaBlednych24dPDOF (firm or 0 for all, date, mask): the entries dated
// and documents made up to the date; per firm (in the order of their ids)
// a row of Punkt 0 with the firm's name in Nazwa, then its rows by kind,
// date and id. Columns: ID, Punkt, TypPozycji (8 an entry, 23 a document,
// 24 a document's item), Data, Numer, Nazwa, ID_FIRMY.
qx::db::Result RV_ListaBlednych24dPDOF(qx::db::Connection& c, const QVariantList& args);

// RV_24D_PRZYPISANIE_ST_DO_ZAPISOW (firm or 0 for all): per firm with
// fixed assets (by firm id) a firm row, then its assets by name, shaped for
// the tree filler: ID the firm's id on every row (a firm row goes to the
// top level, an asset under its firm), ID_FIRMY the caption (the firm's
// name in red underline markup, the asset's name), NAZWA_PELNA the firm's
// name, JakDrukowac 1 for an asset awaiting verification and a firm with
// one, else 0, ZWERYFIKOWANE "Tak"/"Nie", DOKUMENT_PRZYPISANY the number of
// the entry its acceptance operation names ("brak" for none), ID_ST the
// asset (0 on a firm row).
qx::db::Result RV_24D_PRZYPISANIE_ST_DO_ZAPISOW(qx::db::Connection& c, const QVariantList& args);

} // namespace qx::book

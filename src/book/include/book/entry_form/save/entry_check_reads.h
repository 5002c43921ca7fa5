// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the checks before a save read of the database, for the entry row the
// form would write: the kind of records of the booking date's year, a
// register taking both goods and costs, another entry with the document
// number, the corrected document by its number, an art. 24d consequence
// entry's internal document and the 4 000 EUR limit. Every read runs on the
// caller's connection with its values bound (a number is found as typed,
// apostrophes and all); a failed read counts as no row.
#include "book/entry_form/save/entry_checks.h"
#include "book/entry_form/save/entry_save.h"

namespace qx::db {
class Connection;
}

namespace qx::book {

// Another booked entry of the firm with the number in the booking year: its
// ID and booking date; a sales-statement invoice gives the statement's ID
// negated. Purchases (direction 2) look only at the contractor's entries.
std::optional<std::pair<int, QDate>> ZnajdzDubelNumeru(qx::db::Connection& c, int idZapisu, int idFirmy,
                                                       int kierunek, const QString& nrDokumentu, int idKontrahenta,
                                                       const QDate& dataZapisu);

// Fills RodzajEwidencjiRokuZapisu, JestRejestrTowarowIKosztow, Rozrachunkow
// and Powiazanie24d of an edit, ZablokowaneMiesiace (the firm's locked
// months, none for a user who may change them), Dubel,
// IdPierwotnego (ZnajdzDokumentPierwotny), KwotaRoznaOdDowoduWewnetrznego
// and Przekroczono4000EUR (entry_marks.h) of the state from the database;
// reads only what a check of that state would look at. The direction, the
// typed number and the book amount are the state's; the ids, dates and the
// correction the row's.
void WczytajDaneSprawdzen(qx::db::Connection& c, const WierszZapisu& w, const OpcjeZapisu& o, StanSprawdzen& s);

} // namespace qx::book

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace qx {
class TDataM;
}

// The moves of book entries between the firm's buffer (negative ID_FIRMY)
// and its book: only the sign of ID_FIRMY changes. Each move runs in one
// transaction of the data module's editing connection, holding the firm's
// row (FIRMA) locked, so the duplicate check and the moves of two sessions
// follow each other; every moved entry's history row (when the history of
// book entries, type 8, is on) commits with it. A database error (a lock
// held longer than CzasBlokadyKsiegi included) reaches the caller and
// nothing of the move stays.
namespace qx::book_browse {

inline constexpr int CzasBlokadyKsiegi = 30;

// The identifiers of a list's selection ("(1,2,3)" or "1, 2"); items that
// are no numbers are left out.
QList<int> IdentyfikatoryZaznaczenia(const QString& zaznaczenie);

// Whose entries move: the book list's (book mode of the number check, the
// booking date, history of type 8) or a VAT register list's (register mode,
// the issue date, history of type 102).
enum class ListaPrzeniesienia { Ksiega, Rejestr };

struct TWynikPrzeniesienia {
    QList<int> Przeniesione;        // in the order given
    QStringList OdrzuconeNumery;    // document numbers already in the book
};

// From the buffer into the book, in the order given: a revenue entry
// (KIERUNEK 1) whose document number another booked entry of the firm
// carries in the entry's year (SprawdzDublNumeruDokumentu, book mode) stays
// in the buffer; any other entry moves. Entries of other firms are left
// alone.
TWynikPrzeniesienia PrzeniesDoKsiegi(TDataM& dm, int idFirmy, int rodzajEwidencji, const QList<int>& ids,
                                     ListaPrzeniesienia lista = ListaPrzeniesienia::Ksiega);

// From the book into the buffer, without a number check. Returns the ids
// moved.
QList<int> PrzeniesDoBufora(TDataM& dm, int idFirmy, const QList<int>& ids,
                            ListaPrzeniesienia lista = ListaPrzeniesienia::Ksiega);

// The warning for the refused numbers (empty when none was refused); the
// register list's says they are already "w rejestrze".
QString KomunikatOdrzuconychNumerow(const QStringList& numery,
                                    ListaPrzeniesienia lista = ListaPrzeniesienia::Ksiega);

// The captions of the two move items by the kind of records (1 book,
// 2 income records, 3 lump sum).
QString TytulPrzeniesieniaDoKsiegi(int rodzajEwidencji);
QString TytulPrzeniesieniaDoBufora(int rodzajEwidencji);

} // namespace qx::book_browse

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small services around book and VAT-register entries (RV_ZAPIS): another
// entry with the same document number, the VAT registers an entry may go
// to, the split of an amount by a percent, the numbers the server draws for
// an entry and the vehicle of an entry's VAT positions. Each runs on the
// connection it is given (so inside the caller's transaction) and keeps no
// state. Every value reaches SQL bound.
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include "vat/vat_position.h"
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace qx::book {

// Mode 0: a book entry (the book list's move from the buffer, with the
// entry's booking date); 1: a register entry (the register list's, with its
// issue date). Direction 2 purchase, anything else sale. True when another
// entry of the firm (a sales-statement invoice for a book sale) carries the
// number in the date's year. In mode 1 the rows of one document (the parent
// and its VAT positions) are never duplicates of each other; a row without
// a parent counts as any other. The firm's kind of records does not change
// the search. Database errors reach the caller.
bool SprawdzDublNumeruDokumentu(qx::db::Connection& c, int tryb, int idZapisu, int idFirmy,
                                int rodzajEwidencji, const QString& nrDokumentu, int idKontrahenta,
                                const QDate& data, int kierunek);

// Which transfer bit of a register the entry needs: book (kind 1) columns
// 7 and 8 sales 1, 10 goods 2, 11-14 costs 4; rental (2) column 1 gives 1,
// the others 4; lump sum (3) 1; otherwise 0.
int WartoscPrzeniesieniaZapisu(int rodzajEwidencji, int kolumna);

// A query with its values.
struct ZapytanieSQL {
    QString Tekst;
    qx::db::Params Parametry;
};

// The candidate registers of an entry: the firm's registers for the
// document kind bits (1 original, 2 correcting), margin flag and VAT-7
// variants (a comma list of numbers; anything else throws
// std::invalid_argument), never the purchase-structure register. Only a
// transfer value of 1 (given, or derived from the kind and column when 0)
// asks the register to transfer sales. Ordered by ID.
ZapytanieSQL SqlRejestrowVATDlaZapisu(int idFirmy, int rodzajEwidencji, const QString& wariantyVAT7,
                                      int rodzajDokumentu, int kolumna, int przeniesienie, int marza);

struct RejestrVAT {
    int Id = 0;
    QString Nazwa;
};

// The candidates themselves; a failed read is no candidate.
QList<RejestrVAT> RejestryVATDlaZapisu(qx::db::Connection& c, int idFirmy, int rodzajEwidencji,
                                       const QString& wariantyVAT7, int rodzajDokumentu, int kolumna,
                                       int marza);

// The register of an entry: the only candidate's ID, 0 for none; with two
// or more, what the chooser answers when asked (0 for cancel), else 0.
using WyborRejestruVAT = std::function<int(const QList<RejestrVAT>&)>;
int WybierzRejestrVAT(qx::db::Connection& c, int idFirmy, int rodzajEwidencji, const QString& wariantyVAT7,
                      int rodzajDokumentu, int kolumna, int marza, bool pytaj,
                      const WyborRejestruVAT& wybierz);

// The split of an amount by a percent, of the VAT positions
// (qx::vat::PodzielKwotyProcentowo).
using qx::vat::PodzielKwotyProcentowo;

// The book and register numbers the server draws for an entry (the
// numbering's RV_NrKsiegowaniaPobierz, on the given connection so its locks
// last until the caller commits). With no row back the outputs keep their
// values. Not registered: EMessOut "Ta funkcja nie jest jeszcze dostępna.".
// Database errors reach the caller and leave the outputs as they were.
void PobierzNumerKsiegowania(qx::db::Connection& c, int idFirmy, int idRejestru, int idSamochodu,
                             const QDate& dataKsiegowania, const QDate& dataNaliczeniaVAT,
                             const QDate& dataUzyskaniaPrzychodu, const QDate& miesiacOdliczeniaVAT,
                             int& nrKsiegi, int& nrRejestru);

// The vehicle of the first VAT position of the entry (by ID), 0 for none,
// an empty value or a failed read.
int PobierzSamochodPodzapisu(qx::db::Connection& c, int idZapisu);

} // namespace qx::book

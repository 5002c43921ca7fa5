// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What depends on a record before it is changed or deleted, as one numbered
// set of questions (kinds 1-24) that every deleting window shares, and the
// move of advances or settlements from a corrected document to its
// correction. Any non-zero answer means "yes"; a failed read raises its
// DbError, since "nothing depends" would let a deletion through.
#include "platform/db/connection.h"
#include <QList>

namespace qx::book {

// The kinds; the comment is the question about the id.
enum RodzajZaleznosci : int {
    ZalFakturaKoncowaZaliczki = 1,   // does an advance invoice name the entry as its final invoice?
    ZalRozliczenieDokumentem = 2,    // is the entry settled by a financial document?
    ZalJestKorekta = 3,              // is the entry a correction of an existing document?
    ZalMaKorekte = 4,                // has the entry a correction?
    ZalKorektaWczesniejsza = 5,      // another correction of the document on that day or before?
    ZalKorektaPozniejsza = 6,        // another correction of the document on that day or after?
    ZalSrodekNiezweryfikowany = 7,   // is the asset's purchase document unverified?
    ZalRozliczenieSrodka = 8,        // has an entry of the asset's operations or expenses a settlement?
    ZalKorekta24d = 9,               // has the entry an art. 24d record of type 23?
    ZalNumerKsiegi = 10,             // has the entry a book number?
    ZalZapisSrodka = 11,             // is the entry tied to a fixed asset?
    ZalRejestrSrodka = 12,           // has the asset a VAT-register entry?
    ZalBit6Statusu = 13,             // is bit 6 of the entry's STATUS set?
    ZalTypVATZdarzenia = 14,         // has the business event a VAT type?
    ZalAmortyzacjaSrodka = 15,       // has the asset a depreciation instalment?
    ZalPodlegaRozliczeniu = 16,      // is the entry subject to settlement?
    ZalWBuforze = 17,                // does the entry wait in the buffer?
    ZalKorektaUEK = 18,              // does a VAT-UEK correction refer to the declaration?
    ZalPodzapisy = 19,               // has the entry VAT positions?
    ZalRodzic = 20,                  // has the entry an existing parent?
    ZalDokumentRozliczajacy = 21,    // the earliest financial document settling the entry or its parent
    ZalSamochodFirmy = 22,           // has the firm (the id is a firm's) a vehicle?
    ZalSamochodyZapisu = 23,         // a VAT position with a vehicle, and the entry itself with one: 0-2
    ZalKorekta89a = 24,              // does an art. 89a correction refer to the entry?
};

int SprawdzZaleznoscZapisu(qx::db::Connection& c, int rodzaj, int id);

// The same for a set of ids; kinds 2, 8, 11, 12, 13, 19, 20 and 24 have a
// set form (kind 12 also counts the operations' second entries), any other
// kind and an empty set answer 0 without a query.
int SprawdzZaleznosciZapisow(qx::db::Connection& c, int rodzaj, const QList<int>& ids);

// Kind 1: the advance invoices naming `z` as their final invoice name `na`.
// Kind 2: the settlements of `z` move to `na`; `z` is no longer subject to
// settlement, `na` is. Runs on the caller's connection inside its
// transaction (all or nothing), so a cancelled correction moves nothing.
// Another kind throws std::invalid_argument; database errors reach the
// caller.
void PrzeniesPowiazaniaZapisu(qx::db::Connection& c, int rodzaj, int z, int na);

} // namespace qx::book

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/result.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The chronological list of the art. 24d operations of one book entry or
// one fixed asset, as the operations frame shows it: the booking of the
// cost, the payment term, each payment, the art. 24d deadlines with what
// they take out of the costs or put back, the posted correction documents
// and the start of the firm's control, with running amounts. Money is
// exact; the procedures hand it over in 1/10000 like every money column.
namespace qx::book {

// Operation kinds (Typ).
inline constexpr int TypKsiegowaniaKosztu = 8;
inline constexpr int TypDowoduWewnetrznego = 23;
inline constexpr int TypRozliczeniaPlatnosci = 36;
inline constexpr int TypTerminuPlatnosci = 1000;
inline constexpr int TypTerminu24d = 1001;
inline constexpr int TypPoczatkuKontroli = -100;

struct Operacja24d {
    QDate Data;
    QString OpisTypu;
    QString NrDokumentu;
    Currency Kwota;              // the operation's amount (K for a payment)
    Currency Zaplacono;          // what a payment paid (WR)
    Currency ZaplaconoNarast;
    Currency PozostaloDoZapl;
    Currency DoZaksWKoszty;      // what the row asks to book into costs
    Currency Kolumna10;          // booked into costs by the row
    Currency Kolumna8;           // booked into revenue by the row
    Currency Kolumna10PoZaks;
    Currency Kolumna8PoZaks;
    Currency NarastajacoZaks;    // costs less revenue booked so far
    Currency PozostaloPoZaks;    // asked for less booked so far
    Currency KorektaBiezaca;     // still due at a deadline's month end
    QString Uwagi;
    int Typ = 0;
    int IdOperacji = 0;          // the document behind the row, 0 none
    QDateTime DataWykonania;     // the last rewrite of the RV_24D rows
};

// List selectors: 4 the operations as stored, 6 rewrites the entry's
// RV_24D rows first (the asset list: its documents' rows), 30 the asset
// aid list (the same rows here).
inline constexpr int ListaOperacji = 4;
inline constexpr int ListaPoAktualizacji = 6;
inline constexpr int ListaPomocniczaST = 30;

// The entry's operations dated up to the day; empty for no entry. The
// art. 24d deadlines come only while the entry is in the rules' scope.
QList<Operacja24d> ListaRozliczenZapisu(qx::db::Connection& c, int idZapisu, const QDate& doDnia, int lista);

// The same over the asset's purchase documents (acceptance, modernisation
// and expense operations) and its depreciation instalments: the
// instalments are the cost, split over the documents by their amounts,
// and each document's deadline takes out the instalments' share still
// unpaid at each month end from the deadline's month on.
QList<Operacja24d> ListaRozliczenST(qx::db::Connection& c, int idSrodka, const QDate& doDnia, int lista);

// "K = WR x (WK : WZ) = ..." of a payment row, with its numbers.
QString UwagaRozliczenia(Currency wr, Currency wk, Currency wz, Currency k);

// A moment as the engines hand it over (a moment, or its text).
QDateTime MomentZWartosci(const QVariant& v);

// The procedures (id, end date, list): one result set of the columns Data,
// OpisTypu, Nr_DOKUMENTU, Kwota ... IDOperacji, DataWykonania. A list
// selector other than 4, 6 or 30 is an error.
qx::db::Result RV_ListaRozliczenZapisu(qx::db::Connection& c, const QVariantList& args);
qx::db::Result RV_ListaRozliczenST(qx::db::Connection& c, const QVariantList& args);

} // namespace qx::book

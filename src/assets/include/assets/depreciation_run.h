// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The monthly depreciation of a firm's assets, its reversal and an asset's
// write-off, on the caller's connection (inside its transaction). The
// assets taking part in a month are the active ones and those written off
// in that month.
namespace qx::assets {

// Planned (4, 6) instalments of the month, non-zero in sum.
bool CzyAmortyzacjaDoWykonaniaST(qx::db::Connection& c, int idFirmy, const QDate& dzien);
// Booked (3, 13) instalments of the month.
bool CzyMoznaCofnacAmortyzacjeST(qx::db::Connection& c, int idFirmy, const QDate& dzien);

// Why the month has nothing to book, for the greyed command: a short text
// for the command's caption and the whole sentence. Both empty when
// CzyAmortyzacjaDoWykonaniaST.
struct TPowodBrakuAmortyzacji {
    QString Krotko;
    QString Opis;
};
TPowodBrakuAmortyzacji PowodBrakuAmortyzacjiST(qx::db::Connection& c, int idFirmy, const QDate& dzien);

// The month's booking (RV_STAmortyzacja): its planned instalments become
// booked ones with their values recomputed; how many were booked.
int AmortyzacjaMiesiacaST(qx::db::Connection& c, int idFirmy, const QDate& dzien);

// The month's reversal (RV_CofnijAmortyzacje): what its booking did is
// undone, and the month's depreciation documents lose those assets' items;
// a document left with nothing goes, its book entries through the book's
// own delete (hence a call that needs the book list registered).
void CofnijAmortyzacjeST(qx::db::Connection& c, int idFirmy, const QDate& dzien);

// The instalment's amount charged to costs: the instalment a when the asset
// has no amounts not charged to costs (RV_ST_DOTACJE) up to the month of
// D, else its share a x R / Saldo of the value b less those amounts and less
// what earlier documents carried, computed exactly and rounded once to 0.01.
Currency KwotaDoDowodu(qx::db::Connection& c, int idSrodka, Currency a, Currency b, const QDate& d);

// The wizard's pass over the month: the items (asset name, amount, the
// acceptance's book entry, the asset) with KWOTA_DW and ID_ZAPISU written
// to each instalment row, in ordinal-number order.
struct PozycjaAmortyzacji {
    QString Nazwa;
    Currency Kwota;
    int IdZapisu = 0;
    int IdSrodka = 0;
};
struct PozycjeAmortyzacji {
    QList<PozycjaAmortyzacji> Pozycje;
    bool SaRaty = false;       // a non-zero planned instalment was seen
    bool DoDowodu = false;     // an instalment above 0: a document to make
};
PozycjeAmortyzacji PrzygotujPozycjeAmortyzacji(qx::db::Connection& c, int idFirmy, const QDate& miesiac);

// The month's first description of the depreciation document.
QString OpisDowoduAmortyzacji(const QDate& miesiac);

// Names of the assets with an instalment in the month that need a new plan
// (status message 1).
QStringList SrodkiBezPlanu(qx::db::Connection& c, int idFirmy, const QDate& miesiac);

struct LiniaZaleglosci {
    QString Tekst;
    bool Pogrubiona = false;
};
// The overdue report: the rows of planned instalments before the month,
// by name and date; empty when there are none.
QList<LiniaZaleglosci> RaportZaleglychRat(qx::db::Connection& c, int idFirmy, const QString& nazwaFirmy,
                                          const QDate& miesiac);

// The firm's RV_DANE_FIRMY row, made when missing: before the transaction
// that locks it, so that two sessions never wait on each other's insert.
void ZapewnijDaneFirmy(qx::db::Connection& c, int idFirmy);
// Holds the firm's depreciation for the rest of the transaction; another
// session doing it is told so (EMessOut).
void ZablokujAmortyzacjeFirmy(qx::db::Connection& c, int idFirmy);

// The write-off (RV_STLikwidacja): the asset written off on the date loses
// its later planned instalments; with wKoszty their sum is booked at once,
// carrying kwotaDW into the document. Returns that sum (positive).
Currency LikwidacjaST(qx::db::Connection& c, int idSrodka, const QDate& data, bool wKoszty, Currency kwotaDW);
// The sum (positive) of the planned rows after the month of the date.
Currency PozostaleRatyPo(qx::db::Connection& c, int idSrodka, const QDate& data);

// How many operations other than planned instalments the asset has after
// the month of the date.
int OperacjePoMiesiacu(qx::db::Connection& c, int idSrodka, const QDate& data);
// The firm's business event for booking depreciation, 0 none.
int ZdarzenieAmortyzacjiFirmy(qx::db::Connection& c, int idFirmy);

void registerDepreciationRunProcedures();

} // namespace qx::assets

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "owners/lump_sum_tax.h"
#include <QDate>
#include <QList>

namespace qx::db {
class Connection;
}

// The owner's revenue, costs and income by months of a year, from the book
// (KPiR) of his share firms of kind 1 at his share in each month.
namespace qx::owners {

struct TMiesiacDochodu {
    QDate Miesiac;                  // the first day; the total row: the last day asked
    Currency Sprzedaz;              // column 7
    Currency Pozostale;             // column 8
    Currency Przychod;              // 7 + 8
    Currency RazemKoszty;           // 10 + 11 + 12 + 13
    Currency RoznicaRemanentow;     // the month's inventory minus the previous one
    Currency Dochod;                // Przychod - RazemKoszty + RoznicaRemanentow
};

// January to the month of the date, then the total.
QList<TMiesiacDochodu> StrukturaPrzychodu(qx::db::Connection& c, const QDate& ostatniDzien, int idUdzialowca);

// The lines of the statement from the procedure's rows (each row's
// Miesiac, Sprzedaz, Pozostale, Przychod, RazemKoszty, RoznicaRemanentow,
// Dochod); empty for no rows.
QList<TLiniaWyniku> RaportDochodowWMiesiacach(const QList<TMiesiacDochodu>& wiersze, const QString& udzialowiec,
                                              int rok);

// RV_StrukturaPrzychodu (date, owner): the rows above, money as stored
// (1/10000).
void registerIncomeProcedure();

} // namespace qx::owners

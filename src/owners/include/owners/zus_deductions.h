// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "owners/zus_settlement.h"
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The owner's own contributions of a settled month as items of his
// deduction registers, which the advance (ZPIT-5, ZPIT-5L) and the lump-sum
// computation read: social contributions off the income (art. 26 ust. 1
// pkt 2 of the PIT act; the lump sum's off the revenue, art. 11 of the
// lump-sum act), the health contribution off the tax until 2021 (art. 27b,
// 7,75 % of its base), from 2022 off the linear income (art. 30c ust. 2
// pkt 3) or half off the lump-sum revenue, and not at all on the scale.
namespace qx::owners {

struct TPozycjaSkladek {
    int Ewidencja = 0;
    Currency Kwota;
    QString Opis;
};

struct TSkladkiDoEwidencji {
    QDate Miesiac;                      // the deduction month's first day
    bool Ryczalt = false;
    QList<TPozycjaSkladek> Pozycje;     // amounts above 0 only
    QString BezZdrowotnej;              // why the health contribution is not among them
};

// The items for the owner's taxation in the month's year.
TSkladkiDoEwidencji SkladkiDoEwidencji(qx::db::Connection& c, int idUdzialowca, const QDate& miesiac,
                                       const TSkladkiWlasne& skladki);

// Writes the items in one transaction holding the owner's row: an item of
// the same owner, register and description (an earlier run's) takes the new
// amount and keeps its dates, the rest are added. A locked month (the new
// one or that of an item taken over) refuses the whole write with the
// locked-period message (EMessOut); database errors reach the caller.
void WpiszSkladkiDoEwidencji(qx::db::Connection& c, int idUdzialowca, const TSkladkiDoEwidencji& s);

} // namespace qx::owners

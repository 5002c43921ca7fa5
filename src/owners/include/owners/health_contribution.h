// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <optional>

namespace qx::db {
class Connection;
}

// An owner's own health contribution from February 2022 on, by his form of
// taxation in the contribution month's year (art. 79 and 81 of the
// health-care benefits act):
//   - the scale: the rate of the month's ZUS rates (9 %) of the income of the
//     month before, from his income by months less that month's items of
//     the social-contributions register (art. 81 ust. 2c);
//   - the linear rate: the year's linear rate (4,9 %) of the same income;
//     for both the base is at least the year's share (100 %, 75 % in 2025)
//     of the minimum wage in force on 1 January of the contribution year,
//     which runs from February to January (art. 81 ust. 2);
//   - the lump sum: the month's rate of 60, 100 or 180 % of the average wage
//     of the year's row, by the revenue from 1 January to the month's end
//     less the lump sum's social-contributions register items (art. 81
//     ust. 2f).
// January 2022 and the months before keep the base of the owner's ZUS data.
namespace qx::owners {

struct TSkladkaZdrowotna {
    Currency Podstawa;
    Currency Skladka;
};

// None before February 2022; the month is its first day, the rate the ZUS
// rates' health rate of the month. Database errors reach the caller; a year
// with no row of the owners' yearly values throws its message (EMessOut).
std::optional<TSkladkaZdrowotna> SkladkaZdrowotnaUdzialowca(qx::db::Connection& c, int idUdzialowca,
                                                              const QDate& miesiac, Currency stawka);

} // namespace qx::owners

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <optional>

namespace qx::db {
class Connection;
}

// The scale an owner's advance on the general scale (ZPIT-5) is computed
// by, as user data dated by the first advance period it applies to:
// RV_SKALA_ZALICZEK (DATA_OD, STAWKA1 up to PROG, STAWKA2 above it, the
// reducing amount of the whole year). An advance takes the row with the
// latest DATA_OD on or before the last day of its period, so a change in the
// middle of a year (October 2019, June 2022) reaches the month or quarter
// the act names. A new database holds the rows from 2017 on.
namespace qx::declarations {

struct TSkalaZaliczek {
    QDate DataOd;
    Currency Stawka1;               // per cent
    Currency Prog;                  // złoty
    Currency Stawka2;               // per cent
    Currency KwotaZmniejszajaca;    // złoty, the year's
};

// The row for the period ending on that day; none before the first row.
std::optional<TSkalaZaliczek> SkalaZaliczki(qx::db::Connection& c, const QDate& koniecOkresu);

// The tax of the base (whole złoty) from 1 January by the row: each part
// at its rate, rounded once to the grosz, less the reducing amount, never
// below 0.
Currency PodatekZaliczki(const TSkalaZaliczek& s, Currency podstawa);

// The table and its rows.
void registerAdvanceScaleSteps();

} // namespace qx::declarations

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>

// Quarterly tax periods: the calendar quarters, except 2004, whose first half
// is split into January-April (period 1) and May-June (period 2). Months
// outside 1-12 throw std::invalid_argument.
namespace qx {

QDate PoczatekOkresuKwartalnego(int year, int month);
QDate PoczatekNastepnegoOkresuKwartalnego(int year, int month);
QDate KoniecOkresuKwartalnego(int year, int month);
// 1-4; 0 for an invalid date.
int NumerOkresuKwartalnego(const QDate& date);

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>

namespace qx::db {
class Connection;
}

// What the declarations ask of a firm's VAT settlement on a date, from its
// VAT history (HistoriaMP: the row with the latest start on or before the
// date). A small taxpayer settles VAT quarterly.
namespace qx::declarations {

// 1 when the firm settles VAT quarterly at the date.
int RV_D_CzyVATKwartalny(qx::db::Connection& c, int idFirmy, const QDate& data);
// 1 for a small taxpayer settling VAT quarterly at the date.
int RV_D_CzyMP(qx::db::Connection& c, int idFirmy, const QDate& data);
// 1 when the EU summary return is monthly: always from 2017; before, when
// the firm settles VAT monthly at the date. The turnover threshold of
// 2010-2016 that made a quarterly return monthly is not kept by the program.
int RV_D_CzyVATUEMiesieczny(qx::db::Connection& c, int idFirmy, const QDate& data);
// With 0 the first day of the date's quarter, otherwise its last day.
QDate RV_D_KwartalStartStop(const QDate& data, int koniec);

} // namespace qx::declarations

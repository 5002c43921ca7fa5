// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/table_report.h"
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The fixed-asset register's, the card's and the equipment register's
// reports, each one table of the report module
// (the document and the fixed-width text from one definition), read from
// the parameter block their window's print fills.
namespace qx::assets {

// "WykazSrodkowTrwalych": the firm's assets in use by the month's end
// (slot 7) with their values at that day, by ordinal number.
TabelaRaportu TabelaWykazuST(qx::db::Connection& c, const QVariantList& p);
// "KartaSrodkaTrwalego": the asset of slot 6, its data and its operations.
TabelaRaportu TabelaKartyST(qx::db::Connection& c, const QVariantList& p);
// "Amortyzacja50kEUR": the working year's limit write-offs (methods 3 and
// 4) of the assets accepted from 2007 on, their sum against the year's limit.
TabelaRaportu TabelaLimituAmortyzacji(qx::db::Connection& c, const QVariantList& p);

// "Wyposazenie": the equipment register's rows (the list's statement in
// slot 7, its values in slot 9) in acquisition order, with the prices summed.
TabelaRaportu TabelaWyposazenia(qx::db::Connection& c, const QVariantList& p);
// "PlanAmortyzacyjny": the card's operations list (its statement in slot 5,
// the values in slot 11) under the title of slot 9.
TabelaRaportu TabelaPlanuAmortyzacyjnego(qx::db::Connection& c, const QVariantList& p);

// Adds the five to the program's reports.
void registerRegisterReports();

} // namespace qx::assets

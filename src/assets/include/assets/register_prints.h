// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/table_report.h"
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The fixed-asset register's reports, each one table of the report module
// (the document and the fixed-width text from one definition), read from
// the parameter block the register's "Drukuj" fills (WydrukRejestruST).
namespace qx::assets {

// "WykazSrodkowTrwalych": the firm's assets in use by the month's end
// (slot 7) with their values at that day, by ordinal number.
TabelaRaportu TabelaWykazuST(qx::db::Connection& c, const QVariantList& p);
// "KartaSrodkaTrwalego": the asset of slot 6, its data and its operations.
TabelaRaportu TabelaKartyST(qx::db::Connection& c, const QVariantList& p);
// "Amortyzacja50kEUR": the working year's limit write-offs (methods 3 and
// 4) of the assets accepted from 2007 on, their sum against the year's limit.
TabelaRaportu TabelaLimituAmortyzacji(qx::db::Connection& c, const QVariantList& p);

// Adds the three to the program's reports.
void registerRegisterReports();

} // namespace qx::assets

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// Sums of KWOTA of the owner's items of one deduction register
// (RV_POZYCJA_EWIDENCJI) whose deduction date lies in the range, both ends
// included, as whole grosze: all items, those of one additional feature, or
// those of one PIT/O position.
namespace qx::declarations {

qint64 RV_D_SumaEwidencji(qx::db::Connection& c, int idUdzialowca, const QString& kod, const QDate& od,
                          const QDate& doDnia);
qint64 RV_D_SumaEwidencjiExt(qx::db::Connection& c, int idUdzialowca, const QString& kod, const QDate& od,
                             const QDate& doDnia, const QString& wyroznik);
qint64 RV_D_SumaEwidencjiPIT_O(qx::db::Connection& c, int idUdzialowca, const QString& kod, const QDate& od,
                               const QDate& doDnia, int pozycja);

// The PIT scale (art. 27 ust. 1) of the year for the base in whole złoty, in
// grosze, never below 0.
qint64 PodatekWgSkali(qint64 podstawa, int rok);

// RV_D_ObliczPodatek(base, year, owner) on both engines.
void registerTaxFunction();
// Its PostgreSQL function and the configuration tables of the declarations.
void registerServicesSchemaSteps();

} // namespace qx::declarations

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The 37 parameters of the contracts' and bills' printouts for the current
// firm: "Rachunek", "Umowa" and "ZestawienieRachunkow".
namespace qx::payroll {

// [0] the bill, [1] the firm's full name, [2] its seat address on the bill's
// date, [3] its NIP, [35] whether payroll prints show FP and FGŚP.
QVariantList ParametryRachunku(int idRachunku, const QDate& dataRachunku);
// [0] the contract, [1] the firm's full name, [2] its seat address on the
// contract's date, [3] its NIP, [4] its town, [36] the user's data folder.
QVariantList ParametryUmowy(int idUmowy, const QDate& dataUmowy);
// [0] the firm, [1] the working year, [2] month, [3] the firm's full name,
// [4] its seat address on the month's last day, [5] the list's statement
// ordered by person and date with the values it binds ("Sql", "Wartosci"),
// [6] the filter's description.
QVariantList ParametryZestawieniaRachunkow(const QDate& miesiac, const QString& sql, const QVariantMap& wartosci,
                                           const QString& opisFiltru);

} // namespace qx::payroll

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The printouts of the settlements list: "Rozrachunki" (the list's rows) and
// "RozrachunkiKK" (the same by categories and classifications).
namespace qx {

// The 37 parameters: [0] the firm, [1] year, [2] month, [3] the firm's name,
// [4] its seat address, [5] the list's statement, [6] the filter's
// description, [7] the contractors' condition (0 for none), [8]-[14] 0,
// [15] the NIP, [36] the values the statement binds.
QVariantList ParametryWydrukuRozrachunkow(const QString& sql, const QString& opisFiltru, const QVariantMap& wartosci,
                                           const QString& warunekKontrahentow);

void registerSettlementReports();

} // namespace qx

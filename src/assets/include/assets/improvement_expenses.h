// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// An asset's improvement expenses and its amounts not charged to costs, on
// the caller's connection.
namespace qx::assets {

// RV_STPrzeniesWydatkiDoOperacji: the sum of the year's expenses not yet
// in a modernisation when it passes the threshold, else 0; with przenies
// they become one modernisation of that sum (their group), and the asset
// needs a new plan.
Currency PrzeniesWydatkiDoOperacji(qx::db::Connection& c, int idSrodka, int rok, Currency prog, bool przenies);

// The yearly improvement threshold: the latest RV_ST_WARTOSC row not after
// the year; 0 none.
Currency ProgWydatkow(qx::db::Connection& c, int rok);

// A booked write-off (3, 12, 13) of the asset on or after the date.
bool CzySaRatyOdDaty(qx::db::Connection& c, int idSrodka, const QDate& data);

// The checks of an amount's or an expense's value and date ("kwoty",
// "wydatku" name it in the texts): the message and the field it points at,
// none when it may be saved.
enum class PoleKwoty { Brak, Kwota, Data };
struct BladKwoty {
    PoleKwoty Pole = PoleKwoty::Brak;
    QString Komunikat;
};
BladKwoty SprawdzKwoteNiepodlegajaca(Currency kwota, const QDate& data, const QDate& przyjecie, const QDate& skreslenie,
                                     const QString& czego = QStringLiteral("kwoty"));

void registerImprovementProcedures();

} // namespace qx::assets

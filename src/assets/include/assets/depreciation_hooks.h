// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <functional>

namespace qx::db {
class Connection;
}

// The depreciation questions the book asks before the month's art. 24d
// write-out and after a depreciation posting is deleted. The fixed-asset
// subsystem fills the hooks when it registers; until then nothing is due
// and nothing is undone.
namespace qx::assets {

struct TUslugiAmortyzacji {
    // True when the firm's active assets have planned, non-zero instalments
    // in the date's month not booked yet.
    std::function<bool(qx::db::Connection&, int idFirmy, const QDate&)> CzyAmortyzacjaDoWykonania;
    // Reverses the depreciation of the date's month on the caller's
    // connection (inside its transaction); quiet: no question, no report.
    std::function<void(qx::db::Connection&, int idFirmy, bool cicho, const QDate&)> CofnijAmortyzacjeMiesiaca;
};
TUslugiAmortyzacji& UslugiAmortyzacji();

// The hooks, or false / nothing while they are unset.
bool CzyAmortyzacjaDoWykonania(qx::db::Connection& c, int idFirmy, const QDate& data);
void CofnijAmortyzacjeMiesiaca(qx::db::Connection& c, int idFirmy, bool cicho, const QDate& data);

} // namespace qx::assets

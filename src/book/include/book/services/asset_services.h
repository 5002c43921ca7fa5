// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"

#include <QDate>

namespace qx::db {
class Connection;
}

// What the book and its lists ask of the fixed assets, which register above
// them: the art. 24d frame's acceptance operation, the depreciation due
// before the month's art. 24d write-out and its reversal after a
// depreciation posting is deleted. The fixed-asset subsystem fills the hooks
// when it registers; until then there is no acceptance operation, nothing is
// due and nothing is undone.
namespace qx::book {

struct TUslugiSrodkowTrwalych {
    // The id of the asset's acceptance operation (RODZAJ 1), 0 when there is
    // none.
    THak<int(qx::db::Connection& c, int idSrodka)> IdOperacjiPrzyjecia{"UslugiSrodkowTrwalych.IdOperacjiPrzyjecia", "assets"};
    // True when the firm's active assets have planned, non-zero instalments
    // in the date's month not booked yet.
    THak<bool(qx::db::Connection& c, int idFirmy, const QDate& data)> CzyAmortyzacjaDoWykonania{
        "UslugiSrodkowTrwalych.CzyAmortyzacjaDoWykonania", "assets"};
    // Reverses the depreciation of the date's month on the caller's
    // connection (inside its transaction); quiet: no question, no report.
    THak<void(qx::db::Connection& c, int idFirmy, bool cicho, const QDate& data)> CofnijAmortyzacjeMiesiaca{
        "UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca", "assets"};
};
extern TUslugiSrodkowTrwalych UslugiSrodkowTrwalych;

// The hooks' answers, or 0 / false / nothing while they are unfilled.
int IdOperacjiPrzyjecia(qx::db::Connection& c, int idSrodka);
bool CzyAmortyzacjaDoWykonania(qx::db::Connection& c, int idFirmy, const QDate& data);
void CofnijAmortyzacjeMiesiaca(qx::db::Connection& c, int idFirmy, bool cicho, const QDate& data);

} // namespace qx::book

// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/services/asset_services.h"

namespace qx::book {

TUslugiSrodkowTrwalych UslugiSrodkowTrwalych;

int IdOperacjiPrzyjecia(qx::db::Connection& c, int idSrodka)
{
    return UslugiSrodkowTrwalych.IdOperacjiPrzyjecia.wywolajLub(0, c, idSrodka);
}

bool CzyAmortyzacjaDoWykonania(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    return UslugiSrodkowTrwalych.CzyAmortyzacjaDoWykonania.wywolajLub(false, c, idFirmy, data);
}

void CofnijAmortyzacjeMiesiaca(qx::db::Connection& c, int idFirmy, bool cicho, const QDate& data)
{
    UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca.wywolajLubPomin(c, idFirmy, cicho, data);
}

} // namespace qx::book

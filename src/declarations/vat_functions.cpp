// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/vat_functions.h"
#include "vat/vat_period.h"

namespace qx::declarations {

int RV_D_CzyVATKwartalny(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    const vat::StatusMP s = vat::PobierzStatusMP(c, idFirmy, data);
    return s.MalyPodatnik || s.KwartalnyVAT ? 1 : 0;
}

int RV_D_CzyMP(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    return vat::PobierzStatusMP(c, idFirmy, data).MalyPodatnik ? 1 : 0;
}

int RV_D_CzyVATUEMiesieczny(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    if (data.year() >= 2017)
        return 1;
    // Before 2017 a quarterly EU return hung on a threshold the firm's
    // rhythm form records; without a row, the VAT return's own rhythm.
    if (const std::optional<bool> zapisany = vat::ZapisanyMiesiecznyVATUE(c, idFirmy, data))
        return *zapisany ? 1 : 0;
    return RV_D_CzyVATKwartalny(c, idFirmy, data) == 0 ? 1 : 0;
}

QDate RV_D_KwartalStartStop(const QDate& data, int koniec)
{
    const QDate poczatek(data.year(), (data.month() - 1) / 3 * 3 + 1, 1);
    return koniec == 0 ? poczatek : poczatek.addMonths(3).addDays(-1);
}

} // namespace qx::declarations

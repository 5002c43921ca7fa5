// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookups/firm_shareholder.h"
#include "platform/db/connection.h"

namespace qx {

int PobierzUdzialowcaFirmy(qx::db::Connection& c, int idFirmy, const QDate& dzien)
{
    // Inventories of the same day: the later one is the one that stands.
    auto r = c.exec(QStringLiteral("select u.ID_UDZIALOWCA from RV_UDZIALY u join RV_REMANENT r on r.ID = u.ID_REMANENTU "
                                   "where r.ID = (select r2.ID from RV_REMANENT r2 where abs(r2.ID_FIRMY) = :firma "
                                   "and r2.FLAGA = 0 and r2.DATA <= :dzien order by r2.DATA desc, r2.ID desc limit 1) "
                                   "order by u.ID limit 1"),
                    QVariantMap{{QStringLiteral("firma"), idFirmy}, {QStringLiteral("dzien"), dzien}});
    return r.eof() ? 0 : r.value(0).toInt();
}

} // namespace qx

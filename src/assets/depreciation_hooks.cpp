// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/depreciation_hooks.h"

namespace qx::assets {

// Holds one process-wide set of replaceable depreciation callbacks and forwards two calls to it;
// while a callback is unset, the check answers false and the rollback does nothing.
TUslugiAmortyzacji& UslugiAmortyzacji()
{
    static TUslugiAmortyzacji u;
    return u;
}

bool CzyAmortyzacjaDoWykonania(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    const auto& f = UslugiAmortyzacji().CzyAmortyzacjaDoWykonania;
    return f ? f(c, idFirmy, data) : false;
}

void CofnijAmortyzacjeMiesiaca(qx::db::Connection& c, int idFirmy, bool cicho, const QDate& data)
{
    if (const auto& f = UslugiAmortyzacji().CofnijAmortyzacjeMiesiaca)
        f(c, idFirmy, cicho, data);
}

} // namespace qx::assets

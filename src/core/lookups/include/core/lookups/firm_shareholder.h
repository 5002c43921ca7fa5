// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>

namespace qx::db {
class Connection;
}

namespace qx {

// The owner holding a share in the firm's latest inventory dated on or
// before the day (the first share of that inventory); 0 when there is none.
int PobierzUdzialowcaFirmy(qx::db::Connection& c, int idFirmy, const QDate& dzien);

} // namespace qx

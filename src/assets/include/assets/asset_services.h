// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::db {
class Connection;
}

// What other subsystems ask of the fixed assets.
namespace qx::assets {

// The id of the asset's acceptance operation (RODZAJ 1), 0 when there is
// none.
int PobierzIdOperacjiPrzyjecia(qx::db::Connection& c, int idSrodka);

} // namespace qx::assets

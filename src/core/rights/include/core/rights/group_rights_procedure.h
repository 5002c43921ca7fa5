// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The database side of the rights check: the procedure
// RV_DostepDoAkcjiZGrupami (right code, context identifier, user identifier)
// answering one row with WYNIK 1 when the user's groups hold the right for
// the context, else 0.
//
// How the group rights of RV_DOSTEP combine:
// - a code that is empty or a bare operation suffix (".Dod" ...) belongs to a
//   type without a code of its own and needs no right;
// - a member of group 1 (the administrators) holds every right;
// - otherwise every active group of the user is asked: a main row (ID2 = 0)
//   of kind 1 grants the right; a main row of kind 2 grants it for the firms
//   (catalogue kind "FW") or owners ("UW") listed in the group's further rows
//   of the code (ID2 = the firm or owner, -1 for all); a conditional key that
//   names neither firms nor owners has nothing to limit and is granted.
//   Listed identifiers without a main row grant nothing, and ID_FIRMY is only
//   a marker of the configuration window.
namespace qx {

qx::db::Result RV_DostepDoAkcjiZGrupami(qx::db::Connection& connection, const QVariantList& args);

// Registers the procedure by its name; safe to call again.
void registerRightsProcedures();

} // namespace qx

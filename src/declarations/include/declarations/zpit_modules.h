// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "declarations/form_modules.h"
#include "core/common/currency.h"

namespace qx::db {
class Connection;
}

// The owner's income-tax advance forms: "ZPIT-5L" (the linear 19 % of art.
// 30c) and "ZPIT-5" (the scale of art. 27), both paper, computed from the
// book's income since January less the deduction registers and the
// advances of the year's earlier periods.
namespace qx::declarations {

// The parameter fields every form of the engine shares.
QList<TPoleFormularza> PolaParametrowDeklaracji();

// The amounts to pay of the owner's proper declarations of the type in
// the year before the period start (fields of the main form).
Currency ZaplaconeZaliczki(qx::db::Connection& c, int typ, int idUdzialowca, const QDate& od);

// The two modules under their template names and their template rows.
void registerAdvanceModules();

} // namespace qx::declarations

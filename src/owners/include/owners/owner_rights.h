// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx::owners {

// The financial-document right ("RV.Fm.Op.DokFin" + suffix) of the firm
// whose account the owner's transfers use (a negative setting names the
// firm itself); true, or EMessOut. Reads on the data module's editing
// command; a failed read counts as no account.
bool SprawdzUprawnienieDokFinUdzialowca(int idUdzialowca, const QString& przyrostek);

} // namespace qx::owners

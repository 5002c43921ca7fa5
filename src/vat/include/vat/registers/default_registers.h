// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QList>
#include <QVariantList>

namespace qx::db {
class Connection;
}

// The VAT registers a new firm starts with: one for each VAT-7 variant
// (sales, other purchases, fixed assets domestic and intra-Community,
// reverse charge), so that the structure tree has no gap and every entry
// finds its register. A firm's kind of records decides the purchases' book
// link: goods and costs in a book, costs in a rental record, none for a lump
// sum; the sales are carried as sales.
namespace qx::vat {

struct TDefinicjaRejestruVAT;

// The definitions, for primary and correcting documents together or, with
// `oddzielne`, a register of each kind per variant ("... - korekty").
QList<TDefinicjaRejestruVAT> DomyslneRejestry(int idFirmy, int rodzajEwidencji, bool oddzielne);

// "RV_DodajRejestry firm [, 0]": the default registers of a VAT payer that
// has none yet, separate ones for corrections unless the second argument
// is 0; a firm that pays no VAT or already has registers gets nothing. The
// result is the number of registers made ("Dodane").
qx::db::Result RV_DodajRejestry(qx::db::Connection& c, const QVariantList& args);

} // namespace qx::vat

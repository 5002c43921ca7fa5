// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QVariantList>

namespace qx::db {
class Connection;
}

namespace qx::book {

// exec RV_KorektaKsiegi firm. Entries of the firm's book (not the buffer)
// dated 2007, cost side, stored book column 13, carrying VAT (not "Brak",
// not "Wiele pozycji VAT") and placed in no VAT register are assigned to
// the one register that fits them as the entry form would place a cost
// (a purchase register of the VAT type's variant, the document kind, the
// deduction mode and the margin flag, taking costs, not the structure
// register). The layer has one result per call, so both result sets come
// in one: column "Zbior" 1 rows carry "Nazwa", one per register that
// received entries (by name); "Zbior" 2 rows carry "NR_ZAPISU_KSIEGI",
// "NR_DOKUMENTU", "DATA_ZAPISU", one per entry with no register or more
// than one that fits (by date and book number). All in one transaction.
// Registered by the book's registration; the 2007 notice of the shell runs
// it by name.
qx::db::Result RV_KorektaKsiegi(qx::db::Connection& connection, const QVariantList& args);

} // namespace qx::book

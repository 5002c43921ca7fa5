// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class TFilterHost;
}

// The conditions of the book list's filter tree (list type 8).
namespace qx::book_browse {

// Appends the book list's conditions to the window in menu order for the
// firm's kind of records in the working year (1 book, 2 income records of
// rental, 3 lump sum): no "Odliczenie VAT" for a lump sum, no "Kolumna" for
// rental, "Art 24D" for a book alone. The column names are those of RV_ZAPIS
// (and of RV_V_ZAPIS_RYCZALT, which a lump-sum list reads).
void DodajWarunkiKsiegi(TFilterHost& okno, int rodzajEwidencji);

} // namespace qx::book_browse

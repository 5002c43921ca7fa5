// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"
#include <QList>

namespace qx::db {
class Connection;
}

// The book's own delete of entries for a subsystem below the book list that
// removes entries it made (the reversal of a month's depreciation): the
// type's before-delete steps, the history and the linked documents go with
// the rows, on the caller's connection inside its transaction. Filled by
// the book list's registration.
namespace qx::book {

struct TUslugiUsuwaniaZapisow {
    THak<void(qx::db::Connection& c, int idFirmy, const QList<int>& ids)> UsunZapisy{
        "UslugiUsuwaniaZapisow.UsunZapisy", "book_browse"};
};
TUslugiUsuwaniaZapisow& UslugiUsuwaniaZapisow();

} // namespace qx::book

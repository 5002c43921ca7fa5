// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QList>

namespace qx::book {

// What deleting book entries does to the art. 24d documents, as the
// questions before the delete announce it, run before the rows go, all or
// nothing: the booked internal documents the entries were posted from go
// with them; other internal documents lose the items naming the entries,
// their amounts follow, and so does the booked entry of such a document
// (amount, write-off columns, remaining amount, art. 24d operations); the
// entries' own art. 24d operations go.
void KorygujDowodyPrzedUsunieciemZapisow(qx::db::Connection& c, const QList<qint64>& idZapisow);

} // namespace qx::book

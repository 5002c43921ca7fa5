// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include <QList>
#include <array>

namespace qx::book {

// What deleting book entries does to the art. 24d documents, as the
// questions before the delete announce it, run before the rows go, all or
// nothing: the booked internal documents the entries were posted from go
// with them; other internal documents lose the items naming the entries,
// their amounts follow, and so does the booked entry of such a document
// (amount, write-off columns, remaining amount, art. 24d operations); the
// entries' own art. 24d operations go.
void KorygujDowodyPrzedUsunieciemZapisow(qx::db::Connection& c, const QList<qint64>& idZapisow);

// A booked consequence entry takes its document's amount and write-off
// columns (KolumnyWyksiegowania, in the order 7, 8, 10, 11, 12, 13, 14):
// columns it already has keep their places, a new one takes the first free
// pair (none free: EMessOut); then its remaining amount and art. 24d
// operations follow. Nothing for an entry that does not exist.
void UstawKwoteZapisuDowodu(qx::db::Connection& c, int idZapisu, Currency kwota,
                            const std::array<Currency, 7>& kolumny);

} // namespace qx::book

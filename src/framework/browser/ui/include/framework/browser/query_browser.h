// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>

class QWidget;

namespace qx {

class OknoListy;

// Opens the list window of the type and context with the records whose
// identifiers the first column of the query's rows gives marked (image 0)
// and returns it. A query without rows, or one that fails, opens nothing:
// "Brak <the type's genitive plural> spełniających to kryterium!
// Dokument mógł zostać już usunięty !" (caption "Uwaga !") and nullptr.
OknoListy* OtworzBrowserWgZapytania(int typ, int kontekst, const QString& zapytanie);
// The same with the query's values bound (a description typed by a user
// reaches the query as a parameter, never as text).
OknoListy* OtworzBrowserWgZapytania(int typ, int kontekst, const QString& zapytanie,
                                    const qx::db::Params& parametry);

// The same from a calling window: list windows belong to the main window's
// area whoever opens them, so the caller only names itself.
inline OknoListy* OtworzBrowserWgZapytania(QWidget* /*wywolujacy*/, int typ, int kontekst,
                                           const QString& zapytanie)
{
    return OtworzBrowserWgZapytania(typ, kontekst, zapytanie);
}

} // namespace qx

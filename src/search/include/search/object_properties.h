// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QList>
#include <QString>
#include <QStringList>

// The properties of an object as the properties frame shows them: its
// stored fields by category, as read-only texts. A book or register entry
// (object types 6 and 8) is its RV_ZAPIS row; a financial document (36)
// shows its own data under "Dokument" and the payee's under "Kontrahent"; a
// deduction-register item (28) its descriptions, owner, dates and amount.
namespace qx::search {

struct TWlasciwosc {
    QString Nazwa;      // the column's name
    QString Wartosc;    // money as "1 234,56", dates as "2024-03-01", empty for NULL
};

struct TKategoriaWlasciwosci {
    QString Nazwa;
    QList<TWlasciwosc> Wlasciwosci;
};

// The categories in their fixed order; the frame's category-state text has
// one "1"/"0" per category in this order.
QStringList KategorieWlasciwosci();

bool CzyZapisKsiegi(int typObiektu);

// Every category of KategorieWlasciwosci (empty ones too) with the object's
// fields. An object type without properties, or an id without a row, gives
// the categories empty.
QList<TKategoriaWlasciwosci> WlasciwosciObiektu(qx::db::Connection& c, int typObiektu, qint64 id);

} // namespace qx::search

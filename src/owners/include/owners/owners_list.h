// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace qx::db {
class Connection;
enum class Engine;
}

// The owners list (list type 1): its columns and the filters it takes. An id
// set always reaches the statement as one bound value (ZbiorIdentyfikatorow),
// never as text; the empty set matches no owner.
namespace qx::owners {

// "select ... from RV_UDZIALOWIEC" with the columns the list reads.
QString ZrodloListyUdzialowcow();

// The filter of the owners in the set: "COALESCE(ID_SZEFA, 0) = 0 and ID in
// (set)" when owners only, else "ID in (set)"; its value goes into the
// parameters under the name given.
QString FiltrZbioruUdzialowcow(qx::db::Engine engine, const QList<int>& id, bool tylkoUdzialowcy,
                               const QString& nazwa, QVariantMap& parametry);

// The holders of a share row in the firm's latest inventory dated up to the
// day; empty without an inventory.
QList<int> UdzialowcyAktualnejFirmy(qx::db::Connection& c, int idFirmy, const QDate& dzien);

} // namespace qx::owners

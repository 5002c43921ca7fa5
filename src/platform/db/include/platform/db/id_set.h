// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/profile.h"
#include <QList>
#include <QString>
#include <QStringList>

// A set of whole numbers bound as one value that the engine unpacks, so a
// list of any length is one statement with one parameter and no number is
// ever written into the statement's text.
namespace qx::db {

// The rows of the set as "(SELECT … AS ID FROM …)", reading it from the
// placeholder given ("?" or ":name").
inline QString ZbiorIdentyfikatorow(Engine engine, const QString& parametr = QStringLiteral("?"))
{
    return engine == Engine::SQLite
               ? QStringLiteral("(SELECT CAST(value AS INTEGER) AS ID FROM json_each(%1))").arg(parametr)
               : QStringLiteral("(SELECT CAST(x AS INTEGER) AS ID FROM unnest(string_to_array(%1, ',')) AS t(x))")
                     .arg(parametr);
}

// The value to bind for ZbiorIdentyfikatorow: a JSON array on SQLite, a
// comma list on PostgreSQL.
template <class T>
QString WartoscZbioru(Engine engine, const QList<T>& ids)
{
    QStringList t;
    t.reserve(ids.size());
    for (T id : ids)
        t << QString::number(id);
    const QString lista = t.join(u',');
    return engine == Engine::SQLite ? u'[' + lista + u']' : lista;
}

} // namespace qx::db

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/session/object_registry.h"
#include <QString>
#include <QVariant>

namespace qx::rekordy {

// Identifiers of the registry may be qualified by the table's alias; the
// statements of the record operations name the bare table.
inline QString kolumnaKlucza(const bInfo& info)
{
    const qsizetype kropka = info.KolumnaID.lastIndexOf(u'.');
    return kropka < 0 ? info.KolumnaID : info.KolumnaID.mid(kropka + 1);
}

// A numeric identifier is bound as a number, any other as text.
inline QVariant wartoscKlucza(const QString& id)
{
    bool liczba = false;
    const qlonglong n = id.trimmed().toLongLong(&liczba);
    return liczba ? QVariant(n) : QVariant(id);
}

} // namespace qx::rekordy

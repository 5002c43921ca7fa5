// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// The rows of the plain firm and owner pickers, used while the firms (3)
// and owners (1) subsystems have no list window registered: every firm,
// or every owner (not the co-workers), the user may enter, by name.
namespace qx {

struct TPozycjaWyboru {
    int Id = 0;
    QString Nazwa;
    QString NIP;
};

// Type 3 firms, type 1 owners; errors of the database reach the caller.
QList<TPozycjaWyboru> PozycjeWyboruKontekstu(int typObiektu);

} // namespace qx

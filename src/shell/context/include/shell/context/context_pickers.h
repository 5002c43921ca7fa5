// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

// The rows of the plain firm and owner pickers, used while the firms and
// owners subsystems have no list window registered: every firm, or every
// owner (not the co-workers), the user may enter, by name.
namespace qx {

struct TPozycjaWyboru {
    int Id = 0;
    QString Nazwa;
    QString NIP;
};

// By the kind of context to enter: KontekstFirmy firms, KontekstUdzialowca
// owners, any other none; errors of the database reach the caller.
QList<TPozycjaWyboru> PozycjeWyboruKontekstu(int kontekst);

} // namespace qx

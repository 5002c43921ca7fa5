// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"
#include <QDateTime>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The report of one sending or one receiving: the statuses of the
// declarations handled, counted by code and text and by category.
namespace qx::declarations {

enum class RodzajRaportu { Odbior, Wysylanie };

struct TLiniaRaportu {
    QString Tekst;
    bool Pogrubiona = false;
    bool operator==(const TLiniaRaportu&) const = default;
};

// Shows the lines in the text results window under the caption, modally.
// Filled by the declarations' windows.
struct TUslugiRaportu {
    THak<void(const QString& tytul, const QList<TLiniaRaportu>& linie)> PokazRaport{
        "Deklaracje.PokazRaport", "declarations/ui"};
};
extern TUslugiRaportu UslugiRaportu;

// The report's lines at the moment given; each declaration counted once.
QList<TLiniaRaportu> LinieRaportuEDeklaracji(qx::db::Connection& c, RodzajRaportu rodzaj, const QList<int>& ids,
                                             bool testowa, const QDateTime& kiedy);

// Builds and shows the report; an error inside it is ignored.
void PokazRaportEDeklaracji(qx::db::Connection& c, RodzajRaportu rodzaj, const QList<int>& ids, bool testowa);

} // namespace qx::declarations

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

namespace qx {

// One line of the session start's notice about the 2008 PIT-36, PIT-36L
// and PIT-40 declarations made on the wrong template (69, 70, 71).
struct TLiniaKomunikatu {
    QString Tekst;
    bool Czerwona = false;
    bool Pogrubiona = false;
    bool Podkreslona = false;
};

// The notice's lines: a block for the owners (templates 69, 70) and one for
// the employees (71), each only when it has rows; empty when there is
// nothing to say. A failed read counts as no rows.
QList<TLiniaKomunikatu> KomunikatDeklaracji2008();

} // namespace qx

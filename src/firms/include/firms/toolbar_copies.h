// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/toolbars/toolbar_layout.h"
#include <QList>

// The copy bars of the configuration window: each of the main window's
// bars as a row of its buttons' indexes with the separator (500) between
// the shown ones and the hidden ones, rearranged by dragging and put back
// into the layout on save.
namespace qx::firms {

inline constexpr int SeparatorKopii = 500;

struct KopiaPaska {
    QList<int> Przyciski;   // indexes into the bar's buttons, and the separator

    int PozycjaSeparatora() const { return int(Przyciski.indexOf(SeparatorKopii)); }
    // Right of the separator: drawn crossed out, hidden on save.
    bool Przekreslony(int pozycja) const { return pozycja > PozycjaSeparatora(); }
};

// The shown buttons in their order, the separator, then the hidden ones.
KopiaPaska KopiujPasek(const TPasekNarzedzi& pasek);
// A button dropped on another of the same bar lands after it when it came
// from its left, before it when it came from its right.
void Upusc(KopiaPaska& kopia, int z, int na);
// The bar's buttons in the copy's order, those right of the separator
// hidden; the remembered positions of the special buttons follow them.
void ZastosujKopie(TUkladPaskow& uklad, int pasek, const KopiaPaska& kopia);

} // namespace qx::firms

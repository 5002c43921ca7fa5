// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "search/object_properties.h"
#include <QList>
#include <QPair>
#include <initializer_list>

// What the builders share: rows from a table of columns, and a query's row
// with computed columns in front (they win over a column of the same name).
namespace qx::search {

struct TWierszWlasciwosci {
    const char* Kolumna;
    TRodzajWartosci Rodzaj;
    const char* Podpis;
};

void DodajWiersze(TDrzewoWlasciwosci& d, TElementWlasciwosci* rodzic, const qx::db::Result& r,
                  std::initializer_list<TWierszWlasciwosci> wiersze);

qx::db::Result WierszZDodatkami(const qx::db::Result& r, const QList<QPair<QString, QVariant>>& dodatki);

} // namespace qx::search

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "assets/depreciation_plan.h"
#include <QList>

namespace qx::db {
class Connection;
}

// The running values of an asset's operations, shared by the recomputation
// and the plan, which writes its new rows with their values at once.
namespace qx::assets {

struct WierszOperacji {
    qint64 Id = 0;        // 0: a row not written yet
    QDate Data;
    int Rodzaj = 0;
    Currency Wartosc;
    int Metoda = 0;
    // Running, as computed (and as stored, for the rows read).
    Currency WartoscPoczatkowa, WartoscUmorzenia, Saldo, Wspolczynnik;
    bool Zmieniony = false;
};

// Sorts the rows (date, kind order, id; new rows last) and fills the running
// values; marks the rows whose values changed.
void PoliczWartosciOperacji(QList<WierszOperacji>& wiersze, int sposob, const QList<ParametrPlanu>& parametry);

// The asset's operations with their stored values.
QList<WierszOperacji> WczytajOperacje(qx::db::Connection& c, int idSrodka);
QList<ParametrPlanu> WczytajParametry(qx::db::Connection& c, int idSrodka);
// Writes the changed rows, inserts the new ones, and the acceptance value.
void ZapiszWartosciOperacji(qx::db::Connection& c, int idSrodka, const QList<WierszOperacji>& wiersze);

} // namespace qx::assets

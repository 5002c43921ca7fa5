// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QString>
#include <QStringList>

namespace qx::db {
class Connection;
}

// The rules of the card's depreciation page: the method list by the
// acceptance date, what a method change allows, the months of a period and
// the page's write into the asset.
namespace qx::assets {

// The five methods for an acceptance date; position + 1 is the stored code.
QStringList ListaMetod(const QDate& przyjecie);
// The months of a period step (1 monthly, 3 quarterly, 12 yearly).
int MaskaOkresu(int krok);

// A method change: k the kind position (0 fixed asset, 1 intangible), V the
// acceptance value, D the acceptance date, m the chosen position. A refusal
// gives its message and puts the method back to "Liniowa".
struct ZmianaMetody {
    int Pozycja = 0;
    QString Komunikat;
    bool LimitWidoczny = false;
    bool ParametryWidoczne = false;
    bool MiesiaceWidoczne = true;
};
// pozostalo and wykorzystano are the year's remaining limit and this
// asset's use (read only once the card has loaded: po wczytaniu).
ZmianaMetody ZmienMetode(int k, Currency V, const QDate& D, int m, bool poWczytaniu, Currency pozostalo,
                         Currency wykorzystano);

// The page's write: the rate in force takes the rate with multiplier 1
// (the older rows keep theirs), the asset its method, period, seasonal
// way, months and kind.
struct UstawieniaAmortyzacji {
    Currency Stawka;
    int Sposob = 1;
    int Okres = 1;
    bool Rocznego = true;
    int Sezony = 4095;
    int Rodzaj = 1;
};
void ZapiszZakladkeAmortyzacji(qx::db::Connection& c, int idSrodka, const UstawieniaAmortyzacji& u);

} // namespace qx::assets

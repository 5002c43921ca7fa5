// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QString>

namespace qx::db {
class Connection;
}

// The firm's yearly limit of the write-offs of methods 3 and 4 (accepted
// from 2007) and one asset's share of it, as the card's limit box and the
// modernisation wizard show them.
namespace qx::assets {

struct LimitRoczny {
    Currency L;   // the year's limit
    Currency R;   // what is left of it
    Currency O;   // the other assets' use in the year
    Currency U;   // this asset's use since 2007
    Currency M;   // the most this asset may take
    bool BrakOdpisu = true;   // the asset has no write-off of kind 13
};

// ObliczLimitRoczny for the year of the date on the caller's connection;
// a date not set reads the asset's acceptance date and value first (into
// WartosciST()). The limit keeps poprzednieL when no yearly row applies.
LimitRoczny ObliczLimitRoczny(qx::db::Connection& c, int idSrodka, QDate data, int idFirmy,
                              Currency poprzednieL = {});
// True when the asset has no operation of kind 13.
bool CzyBrakOdpisuJednorazowego(qx::db::Connection& c, int idSrodka);
// What is left of the year once this asset takes the amount.
Currency PozostaloPoKwocie(const LimitRoczny& l, Currency kwota);
// "Limit amortyzacji 50 000 € (...)" or the 100 000 € caption by the year.
QString TytulLimituAmortyzacji(int rok, Currency limit);

} // namespace qx::assets

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <array>
#include <optional>

namespace qx::db {
class Connection;
}

// The owners' values of a tax year that the acts set anew each year, kept as
// user data (RV_PARAMETRY_UDZIALOWCOW, one row per year; a new database
// holds 2022-2025): the linear taxpayer's yearly limit of the health
// contribution taken off the income, the health contribution's linear rate,
// the share of the minimum wage that is the lowest health base on the scale
// and the linear rate, and the lump sum's base: the average wage of the
// fourth quarter of the year before with its revenue thresholds and shares.
namespace qx::owners {

struct TParametryRokuUdzialowcow {
    int Rok = 0;
    Currency LimitZdrowotnejLiniowej;              // złoty
    Currency ZdrowotnaLiniowa;                     // per cent of the income
    Currency ProcentMinimalnego;                   // per cent of the minimum wage
    Currency PrzecietneWynagrodzenie;              // złoty
    std::array<Currency, 2> ProgiRyczaltu{};       // złoty of revenue from 1 January
    std::array<Currency, 3> ProcentyRyczaltu{};    // per cent of the average wage
};

// The row of the latest year not after the year, as the lump-sum rates are
// taken; none before the first.
std::optional<TParametryRokuUdzialowcow> ParametryRokuUdzialowcow(qx::db::Connection& c, int rok);
// Writes a year's row: its update, or its insert.
void ZapiszParametryRokuUdzialowcow(qx::db::Connection& c, const TParametryRokuUdzialowcow& p);

void registerTaxYearSteps();

} // namespace qx::owners

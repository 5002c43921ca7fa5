// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <utility>

// Sums of amounts that never overflow in the database, whatever is stored.
// SQLite's SUM fails on a 64-bit overflow and PostgreSQL's comes back as
// NUMERIC (a double to the layer); here each BIGINT value is summed as its
// high 32 bits (signed) and its low 32 bits (0 .. 2^32 - 1) apart, two sums
// that stay within 64 bits for 2^31 rows, and joined again in 128 bits.
namespace qx {

// The number of select-list items of one sum.
inline constexpr int KolumnySumy = 2;

// The two select-list items of the sum of a BIGINT expression; with
// sqlite, for SQLite, without the casts PostgreSQL needs (a cast per row
// costs a long SQLite sum its time). No default: a caller that left the
// engine out cast every row on SQLite.
QString SumaSQL(const QString& wyrazenie, bool sqlite);

// A sum read back from its two items (no rows, NULLs: 0). A total beyond
// Currency's range throws SumaPozaZakresem.
Currency SumaZCzesci(const QVariant& wysokie, const QVariant& niskie);

// A total the program cannot show, and the Polish message saying so.
QString TekstSumyPozaZakresem();
class SumaPozaZakresem : public std::overflow_error {
public:
    SumaPozaZakresem();
};

// Runs f; an amount overflowing in it (the sums added up further) becomes
// SumaPozaZakresem.
template <class F>
decltype(auto) ZSumamiWZakresie(F&& f)
{
    try {
        return std::forward<F>(f)();
    } catch (const std::overflow_error&) {
        throw SumaPozaZakresem();
    }
}

// f for registering as a procedure: called through ZSumamiWZakresie.
template <class F>
auto WZakresieSum(F f)
{
    return [f](auto&&... a) { return ZSumamiWZakresie([&] { return f(std::forward<decltype(a)>(a)...); }); };
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringView>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

namespace qx {

// Exact fixed-point amount in units of 1/10000: money, rates, quantities and
// exchange rates alike. Sums and differences are exact; products and quotients
// are formed in 128-bit integers and rounded once, half away from zero. Any
// result outside the 64-bit range throws std::overflow_error; nothing
// converts to or from double without saying so.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(std::int64_t units) { return Currency(units); }
    static Currency fromGrosze(std::int64_t grosze);
    static Currency fromWhole(std::int64_t whole);
    // A money column as the database keeps it (BIGINT in 1/10000); NULL is 0.
    static Currency fromStored(const QVariant& v) { return Currency(v.isNull() ? 0 : v.toLongLong()); }
    // Rounds half away from zero to 1/10000; NaN, infinity or a value out of
    // range throws std::overflow_error.
    static Currency fromDouble(double value);
    // A decimal text: optional sign, digits with blanks as thousands
    // separators, one decimal separator "," or "." ("1 234,56", "-1234.56").
    // Digits past the fourth decimal round half away from zero. Malformed
    // text gives nullopt; a number out of range throws std::overflow_error.
    static std::optional<Currency> parse(QStringView text);

    constexpr std::int64_t raw() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / Scale; }
    // The text "-1234.5600" with exactly four decimals and no grouping.
    QString toPlainString() const;

    Currency operator-() const;
    Currency abs() const { return units_ < 0 ? -*this : *this; }
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }

    friend Currency operator*(Currency a, Currency b) { return multiply(a, b); }
    friend Currency operator*(Currency a, std::int64_t n);
    friend Currency operator*(std::int64_t n, Currency a) { return a * n; }
    friend Currency operator/(Currency a, Currency b) { return divide(a, b); }
    friend Currency operator/(Currency a, std::int64_t n);

    // a x b, a / b and a x b / c, each rounded once half away from zero to a
    // multiple of step (by default 1/10000). Division by zero throws
    // std::domain_error, a step that is not positive std::invalid_argument.
    static Currency multiply(Currency a, Currency b, Currency step = fromRaw(1));
    static Currency divide(Currency a, Currency b, Currency step = fromRaw(1));
    static Currency mulDiv(Currency a, Currency b, Currency c, Currency step = fromRaw(1));

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr std::strong_ordering operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

// The largest amount an amount field takes, 99 999 999,99 zł either way: a
// year of a firm's entries, taken as at most 1 000 000, then sums to at most
// 10^18 units, so nine such sums added together (the columns of a total)
// still fit in 64 bits.
inline constexpr Currency NajwiekszaKwota = Currency::fromRaw(999'999'999'900);
inline constexpr bool KwotaWGranicy(Currency kwota)
{
    return kwota <= NajwiekszaKwota && kwota >= Currency::fromRaw(-NajwiekszaKwota.raw());
}

// Exact rounding to a multiple of step (0.01 or 1), half away from zero, with
// the same results as the double Zaokraglij gives for amounts of four decimals.
Currency Zaokraglij(Currency value, Currency step);

} // namespace qx

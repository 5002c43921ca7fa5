// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/currency.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace qx {

namespace {

__extension__ typedef __int128 int128;

constexpr std::int64_t MaxUnits = std::numeric_limits<std::int64_t>::max();
// The most negative value is left out so that negation never overflows.
constexpr std::int64_t MinUnits = -MaxUnits;

[[noreturn]] void overflow(const char* what)
{
    throw std::overflow_error(std::string("Currency overflow in ") + what);
}

std::int64_t checked(int128 units, const char* what)
{
    if (units > MaxUnits || units < MinUnits)
        overflow(what);
    return static_cast<std::int64_t>(units);
}

int128 abs128(int128 v) { return v < 0 ? -v : v; }

// numerator / denominator rounded half away from zero to a whole number of
// steps, then expressed in units again.
std::int64_t roundedQuotient(int128 numerator, int128 denominator, std::int64_t step, const char* what)
{
    if (denominator == 0)
        throw std::domain_error(std::string("Currency division by zero in ") + what);
    if (step <= 0)
        throw std::invalid_argument("Currency rounding step must be positive");
    const bool negative = (numerator < 0) != (denominator < 0);
    const int128 n = abs128(numerator);
    // The product of the denominator and the step stays far below 2^127:
    // both are at most 2^63.
    const int128 d = abs128(denominator) * step;
    int128 q;
    int128 r;
    // In 64 bits where both fit, as nearly every amount does: the 128-bit
    // division is a library call, and a list rounds every amount it shows.
    if (n <= MaxUnits && d <= MaxUnits) {
        q = std::uint64_t(n) / std::uint64_t(d);
        r = std::uint64_t(n) % std::uint64_t(d);
    } else {
        q = n / d;
        r = n % d;
    }
    if (r >= d - r)  // r >= d / 2 without losing the half
        ++q;
    const int128 units = q * step;
    return checked(negative ? -units : units, what);
}

} // namespace

Currency Currency::fromGrosze(std::int64_t grosze)
{
    return Currency(checked(int128(grosze) * (Scale / 100), "fromGrosze"));
}

Currency Currency::fromWhole(std::int64_t whole)
{
    return Currency(checked(int128(whole) * Scale, "fromWhole"));
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        overflow("fromDouble");
    const double scaled = std::round(value * Scale);  // half away from zero
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (scaled >= 9223372036854775808.0 || scaled <= -9223372036854775808.0)
        overflow("fromDouble");
    return Currency(static_cast<std::int64_t>(scaled));
}

std::optional<Currency> Currency::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }

    auto isBlank = [](QChar c) {
        return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
    };

    int128 units = 0;
    int digits = 0;
    int decimals = 0;
    bool inFraction = false;
    bool roundUp = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            const int d = c.unicode() - u'0';
            ++digits;
            if (!inFraction) {
                units = units * 10 + d;
                if (units > int128(MaxUnits) / Scale + 1)
                    overflow("parse");
            } else if (decimals < 4) {
                units = units * 10 + d;
                ++decimals;
            } else if (decimals == 4) {
                roundUp = d >= 5;  // only the first digit past the fourth decides
                ++decimals;
            }
        } else if (isBlank(c) && !inFraction && digits > 0) {
            continue;
        } else if ((c == u',' || c == u'.') && !inFraction) {
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    for (int k = std::min(decimals, 4); k < 4; ++k)
        units *= 10;
    if (roundUp)
        ++units;
    return Currency(checked(negative ? -units : units, "parse"));
}

QString Currency::toPlainString() const
{
    const bool negative = units_ < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(-(units_ + 1)) + 1 : std::uint64_t(units_);
    QString text = QString::number(magnitude / Scale) + u'.'
        + QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    return negative ? u'-' + text : text;
}

Currency Currency::operator-() const
{
    return Currency(checked(-int128(units_), "negation"));
}

Currency& Currency::operator+=(Currency other)
{
    units_ = checked(int128(units_) + other.units_, "addition");
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    units_ = checked(int128(units_) - other.units_, "subtraction");
    return *this;
}

Currency operator*(Currency a, std::int64_t n)
{
    return Currency(checked(int128(a.units_) * n, "multiplication"));
}

Currency operator/(Currency a, std::int64_t n)
{
    return Currency(roundedQuotient(a.units_, n, 1, "division"));
}

Currency Currency::multiply(Currency a, Currency b, Currency step)
{
    return Currency(roundedQuotient(int128(a.units_) * b.units_, Scale, step.units_, "multiplication"));
}

Currency Currency::divide(Currency a, Currency b, Currency step)
{
    return Currency(roundedQuotient(int128(a.units_) * Scale, b.units_, step.units_, "division"));
}

Currency Currency::mulDiv(Currency a, Currency b, Currency c, Currency step)
{
    return Currency(roundedQuotient(int128(a.units_) * b.units_, c.units_, step.units_, "mulDiv"));
}

Currency Zaokraglij(Currency value, Currency step)
{
    return Currency::mulDiv(value, Currency::fromRaw(1), Currency::fromRaw(1), step);
}

} // namespace qx

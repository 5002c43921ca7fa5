// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/day_numbers.h"

#include <stdexcept>

namespace qx {

namespace {
// Julian day number of 1900-01-01.
constexpr qint64 Day1900 = 2415021;
}

qint64 DniOd1900(const QDate& date)
{
    if (!date.isValid())
        throw std::invalid_argument("DniOd1900: invalid date");
    return date.toJulianDay() - Day1900;
}

QDate DataZDniOd1900(qint64 days)
{
    return QDate::fromJulianDay(Day1900 + days);
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/rounding.h"

#include <cmath>
#include <stdexcept>

namespace qx {

double Zaokraglij(double value, double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        throw std::invalid_argument("Zaokraglij: the step must be a positive number");
    if (!std::isfinite(value))
        return value;

    // Guard against a value that lies just below a boundary only because of
    // its binary form, first in units of the value, then in tenths of a step.
    constexpr double guard = 0.00001;
    const double wholePart = std::trunc(value + (value >= 0.0 ? guard : -guard));
    const double fraction = value - wholePart;
    double tenths = std::trunc(fraction / step * 10.0 + (fraction >= 0.0 ? guard : -guard));
    const double digit = std::fmod(tenths, 10.0);  // sign of tenths
    if (digit >= 0.0)
        tenths = digit > 4.0 ? tenths + 10.0 - digit : tenths - digit;
    else
        tenths = digit < -4.0 ? tenths - 10.0 - digit : tenths - digit;
    return tenths * 0.1 * step + wholePart;
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <stdexcept>

namespace qx::detail {

// A month outside 1-12 is a caller's fault: fail loudly instead of handing on
// an invalid QDate.
inline QDate makeDate(int year, int month, int day = 1)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        throw std::invalid_argument(QStringLiteral("invalid date %1-%2-%3")
                                        .arg(year).arg(month).arg(day).toStdString());
    return date;
}

inline void requireMonth(int month)
{
    if (month < 1 || month > 12)
        throw std::invalid_argument(QStringLiteral("month %1 out of range").arg(month).toStdString());
}

} // namespace qx::detail

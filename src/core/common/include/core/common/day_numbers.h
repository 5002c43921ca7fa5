// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>

// Day numbers for the edges that exchange dates as integers: whole days since
// 1900-01-01 (1900-01-01 is 0, 2024-01-01 is 45290). Inside the program dates
// are QDate.
namespace qx {

// Throws std::invalid_argument for an invalid date.
qint64 DniOd1900(const QDate& date);
QDate DataZDniOd1900(qint64 days);

} // namespace qx

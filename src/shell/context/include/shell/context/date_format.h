// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// The program's short date format: the system's, made to show a four-digit
// year with "/" as the separator ("/" stands for the system's separator).
// Set once by the main window's constructor.
extern QString KrotkiFormatDaty;

// "yy" becomes "yyyy" unless the format holds "yyyy"; then "-" becomes "/",
// or else ".", or else ",".
QString NormalizujFormatDaty(QString format);

} // namespace qx

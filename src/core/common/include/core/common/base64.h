// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// Standard Base64 alphabet with "=" padding. White space is skipped, a
// missing padding is tolerated, "=" ends the data; any other character outside
// the alphabet gives an empty text. The bytes up to the first zero byte are
// read as UTF-8.
QString DekodujBase64(const QString& text);

} // namespace qx

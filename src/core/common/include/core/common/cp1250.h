// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QStringView>

// Windows-1250 by a table of our own, so the export files come out the same
// whatever codecs the Qt build carries. A character the code page lacks
// becomes "?" in plain text, or a character reference in XML text.
namespace qx {

enum class Cp1250Unmapped { Question, XmlReference };

QByteArray DoCp1250(QStringView text, Cp1250Unmapped unmapped = Cp1250Unmapped::Question);
// The position of the first character the code page lacks; -1 when none.
qsizetype PierwszyPozaCp1250(QStringView text);

} // namespace qx

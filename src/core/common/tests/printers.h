// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"

#include "support/qt_printers.h"
#include <QString>
#include <QStringView>
#include <ostream>

// Readable failure messages for the Qt and money types.
inline void PrintTo(QStringView text, std::ostream* os) { PrintTo(text.toString(), os); }
inline void PrintTo(QChar c, std::ostream* os) { PrintTo(QString(c), os); }

namespace qx {
inline void PrintTo(Currency value, std::ostream* os) { *os << value.toPlainString().toStdString(); }
}

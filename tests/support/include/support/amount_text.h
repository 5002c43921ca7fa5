// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts for the entry forms' tests: typed as text, shown in whole grosze
// as the form shows them, and as stored (1/10000).
#include "core/common/currency.h"
#include <QString>
#include <string>

namespace qx::test {

inline Currency zl(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

inline std::string grosze(Currency c)
{
    QString t = c.toPlainString();
    t.chop(2);
    return t.toStdString();
}

inline qlonglong raw(const char* t)
{
    return zl(t).raw();
}

} // namespace qx::test

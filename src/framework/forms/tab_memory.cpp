// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/forms/tab_memory.h"

namespace qx {

TPamiecZakladek PamiecZakladek;

QString NazwaKlasyFormatki(const QString& nazwa)
{
    const qsizetype i = nazwa.indexOf(u'_');
    return i < 0 ? nazwa : nazwa.left(i);
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/date_format.h"

namespace qx {

QString KrotkiFormatDaty = QStringLiteral("dd/MM/yyyy");

QString NormalizujFormatDaty(QString f)
{
    if (!f.contains(QStringLiteral("yyyy")))
        f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    if (f.contains(u'-'))
        f.replace(u'-', u'/');
    else if (f.contains(u'.'))
        f.replace(u'.', u'/');
    else if (f.contains(u','))
        f.replace(u',', u'/');
    return f;
}

} // namespace qx

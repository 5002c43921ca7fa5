// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/id_lists.h"
#include <QStringList>
#include <algorithm>

namespace qx::payroll {

QString ListaMiejsc(const QSet<qint64>& id, QVariantList& wartosci)
{
    QList<qint64> posortowane(id.begin(), id.end());
    std::sort(posortowane.begin(), posortowane.end());
    QStringList m;
    for (qint64 i : posortowane) {
        m << QStringLiteral("?");
        wartosci << i;
    }
    return u'(' + m.join(QStringLiteral(", ")) + u')';
}

} // namespace qx::payroll

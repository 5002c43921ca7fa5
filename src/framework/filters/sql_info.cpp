// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/sql_info.h"
#include <stdexcept>

namespace qx {

QString SQLInfo::Wartosc(const QVariant& value)
{
    // Own names end in "_n", a part's prefix in "xn": the two never meet.
    const QString name = Prefiks + u'_' + QString::number(++licznik_);
    Parametry.insert(name, value);
    return u':' + name;
}

SQLInfo SQLInfo::Czesc(int numer) const
{
    return SQLInfo(Prefiks + u'x' + QString::number(numer));
}

void SQLInfo::DolaczParametry(const SQLInfo& part)
{
    for (auto it = part.Parametry.cbegin(); it != part.Parametry.cend(); ++it) {
        const auto own = Parametry.constFind(it.key());
        if (own != Parametry.cend() && own.value() != it.value())
            throw std::logic_error("SQLInfo: parameter " + it.key().toStdString() + " named twice");
        Parametry.insert(it.key(), it.value());
    }
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/sql_literals.h"

#include <stdexcept>

namespace qx {

QString DataRRRRMMDD(const QDate& date)
{
    if (!date.isValid())
        throw std::invalid_argument("DataRRRRMMDD: invalid date");
    return date.toString(u"yyyyMMdd");
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ui/application_exception.h"

#include "core/errors/sql_error_translation.h"
#include "core/messages/messages.h"

namespace qx {

void ApplicationException(const std::exception& e)
{
    const QString text = PrzetlumaczBladSQL(e);
    if (text.contains(QStringLiteral("Operation aborted")))
        return;
    PokazKomunikat(text, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
}

} // namespace qx

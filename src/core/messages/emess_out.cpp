// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/emess_out.h"

#include "core/messages/message_box_flags.h"

namespace qx {

EMessOut::EMessOut(const QString& message)
    : Exception(message), Flags(MB_ICONWARNING)
{
}

EMessOut::EMessOut(QObject* control, QObject* tabSheet, const QString& message,
                   const QString& caption, int flags)
    : Exception(message), Control(control), TabSheet(tabSheet), Caption(caption), Flags(flags)
{
    if (!message.isEmpty()) {
        if (Caption.isEmpty())
            Caption = QStringLiteral("Uwaga !");
        if (Flags == 0)
            Flags = MB_ICONWARNING;
    }
}

} // namespace qx

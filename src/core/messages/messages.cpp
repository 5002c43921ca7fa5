// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/messages.h"

#include "core/messages/message_presenter.h"

namespace qx {

int PokazKomunikat(const QString& text, const QString& caption, int flags)
{
    return messagePresenter().show(text, caption, flags);
}

bool ZadajPytanie(const QString& text)
{
    return PokazKomunikat(text, QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO) == IDYES;
}

void PokazUwage(const QString& text)
{
    PokazKomunikat(text, QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
}

int PokazKomunikatTestowy(const QString&, const QString&, int)
{
    return 0;
}

void PokazEMessOut(const EMessOut& e)
{
    if (e.TabSheet || e.Control) {
        try {
            messagePresenter().focus(e.TabSheet.data(), e.Control.data());
        } catch (...) {
            // Pointing at the field is a courtesy; the message still goes out.
        }
    }
    if (!e.message().isEmpty())
        PokazKomunikat(e.message(), e.Caption, e.Flags);
}

} // namespace qx

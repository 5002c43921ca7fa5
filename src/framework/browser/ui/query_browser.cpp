// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/query_browser.h"
#include "core/data/query.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "framework/browser/object_nouns.h"
#include "framework/browser/record_operations.h"

namespace qx {

OknoListy* OtworzBrowserWgZapytania(int typ, int kontekst, const QString& zapytanie)
{
    // The query object swallows a failure: it reads as no rows.
    Tex q(zapytanie);
    const QStringList id = q.ColumnToList().value_or(QStringList());
    if (id.isEmpty()) {
        QChar rodzaj;
        PokazKomunikat(QStringLiteral("Brak ") + NazwaObiektu(typ, u'D', true, rodzaj)
                           + QStringLiteral(" spełniających to kryterium! \r\nDokument mógł zostać już usunięty !"),
                       QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return nullptr;
    }
    return OpenBrowser(typ, kontekst, &id, 0);
}

} // namespace qx

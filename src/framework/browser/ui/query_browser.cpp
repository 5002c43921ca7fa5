// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/query_browser.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "framework/browser/object_nouns.h"
#include "framework/browser/record_operations.h"

namespace qx {

OknoListy* OtworzBrowserWgZapytania(int typ, int kontekst, const QString& zapytanie)
{
    return OtworzBrowserWgZapytania(typ, kontekst, zapytanie, qx::db::Params());
}

OknoListy* OtworzBrowserWgZapytania(int typ, int kontekst, const QString& zapytanie, const qx::db::Params& parametry)
{
    QStringList id;
    {
        // As the query object reads: a failure reads as no rows.
        TWaitCursor czekaj;
        TDataSet d;
        d.Connection = DataM ? DataM->EC.Connection : nullptr;
        d.CommandText = zapytanie;
        d.Parameters = parametry;
        try {
            const qx::db::StatementsMayFail mayFail;
            if (d.Connection) {
                d.Open();
                for (; !d.Eof(); d.Next())
                    id << d.Field(0).AsString();
            }
        } catch (...) {
            id.clear();
        }
    }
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

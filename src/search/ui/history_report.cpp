// SPDX-License-Identifier: GPL-3.0-or-later
// "HistoriaDokumentow": the rows the document search found, as its grid
// shows them, under the day of the print.
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "platform/db/connection.h"
#include "reports/report_registry.h"
#include "search_ui/search_window.h"
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace qx::search_ui {
namespace {

// Parameter 0 the day, 5 the list's own statement (program text), 8 its
// values.
void historiaDokumentow(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    c.insertHtml(QStringLiteral("<h3>Historia dokumentów</h3>"));
    c.insertText(QStringLiteral("Data wydruku: ") + FormatujDate(p.value(0).toDate()) + u'\n');
    const QStringList naglowki{QStringLiteral("Rodzaj obiektu"), QStringLiteral("Użytkownik"), QStringLiteral("Numer"),
                               QStringLiteral("Właściciel"),     QStringLiteral("Netto"),      QStringLiteral("VAT"),
                               QStringLiteral("Kwota"),          QStringLiteral("Data")};
    const char* const kolumny[] = {"Dotyczy", "Uzytkownik", "Numer", "NazwaWlasciciela", "KwotaN", "KwotaV", "KwotaZ", "Data_1"};
    QTextTable* t = c.insertTable(1, int(naglowki.size()));
    for (int i = 0; i < naglowki.size(); ++i)
        t->cellAt(0, i).firstCursorPosition().insertText(naglowki[i]);
    if (!DataM || p.value(5).toString().isEmpty())
        return;
    auto r = DataM->BrowseConnection.Physical().exec(p.value(5).toString(), qx::db::Params(p.value(8).toMap()));
    QList<int> pola;
    for (const char* k : kolumny)
        pola << r.indexOf(QString::fromLatin1(k));
    for (; !r.eof(); r.next()) {
        t->appendRows(1);
        const int w = t->rows() - 1;
        for (int i = 0; i < naglowki.size(); ++i) {
            const QVariant v = r.value(pola[i]);
            const QString tekst = i >= 4 && i <= 6 ? FormatujKwote(Currency::fromStored(v))
                                  : i == 7         ? FormatujDate(v.toDate())
                                                   : v.toString();
            t->cellAt(w, i).firstCursorPosition().insertText(tekst);
        }
    }
}

} // namespace

void registerHistoryReport()
{
    ReportDefinition d;
    d.name = QStringLiteral("HistoriaDokumentow");
    d.document = historiaDokumentow;
    Reports().add(std::move(d));
}

} // namespace qx::search_ui

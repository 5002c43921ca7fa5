// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/office_documents_report.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "platform/db/connection.h"
#include "reports/report_registry.h"
#include <QRegularExpression>
#include <QTextDocument>

namespace qx::declarations_ui {

namespace {

using qx::db::Params;

// "(0,1,3)" as numbers; anything that is not one is left out.
QList<int> typyZListy(const QString& lista)
{
    QList<int> typy;
    for (const QString& t : QString(lista).remove(QRegularExpression(QStringLiteral("[()\\s]"))).split(u','))
        if (bool ok = false; t.toInt(&ok), ok)
            typy << t.toInt();
    return typy;
}

QString okres(const QDate& od, const QDate& doDaty)
{
    const QString p = FormatujDate(od, u"dd.MM.yyyy");
    return doDaty.isValid() ? p + QStringLiteral(" - ") + FormatujDate(doDaty, u"dd.MM.yyyy") : p;
}

void dokumenty(QTextDocument& dokument, int, const QVariantList& p)
{
    const int idUrzedu = p.value(0).toInt();
    const QDate miesiac = p.value(1).toDate();
    const QList<int> typy = typyZListy(p.value(3).toString());
    QString znaki;
    QVariantList wartosci{idUrzedu, miesiac, miesiac.addMonths(1)};
    for (int t : typy) {
        znaki += znaki.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        wartosci << t;
    }
    QString wiersze;
    auto r = DataM->EditConnection.Physical().exec(
        QStringLiteral("SELECT W.NAZWA_TYPU, D.PODATNIK, D.MIESIAC_ROK, D.DATA_DO, D.NAZWA, D.STATUS "
                       "FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W ON W.ID = D.ID_WZORCA "
                       "JOIN RV_URZAD_DEKLARACJI U ON U.ID_NAGLOWKA = D.ID_UDZIALOWCA AND U.ID_TYPU_DEKLARACJI = W.TYP "
                       "WHERE U.ID_URZEDU = ? AND D.WLASCIWA = 1 AND D.MIESIAC_ROK >= ? AND D.MIESIAC_ROK < ? "
                       "AND W.TYP IN (")
            + znaki + QStringLiteral(") ORDER BY W.NAZWA_TYPU, D.PODATNIK, D.MIESIAC_ROK"),
        Params(wartosci));
    int lp = 0;
    for (; !r.eof(); r.next())
        wiersze += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                       .arg(++lp)
                       .arg(r.value(0).toString().toHtmlEscaped(), r.value(1).toString().toHtmlEscaped(),
                            okres(r.value(2).toDate(), r.value(3).toDate()), r.value(4).toString().toHtmlEscaped(),
                            r.value(5).toString().toHtmlEscaped());
    QString h = QStringLiteral("<html><body><h2>Wykaz dokumentów dla urzędu skarbowego</h2><p>")
                + p.value(2).toString().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))
                + QStringLiteral("</p><p>Dokumenty za miesiąc: ") + MiesiacRok(miesiac) + QStringLiteral("</p>");
    if (wiersze.isEmpty())
        h += QStringLiteral("<p>Brak dokumentów.</p>");
    else
        h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr><th>Lp.</th>"
                            "<th>Deklaracja</th><th>Podatnik</th><th>Okres</th><th>Nazwa</th><th>Status</th></tr>")
             + wiersze + QStringLiteral("</table>");
    dokument.setHtml(h + QStringLiteral("</body></html>"));
}

} // namespace

void registerOfficeDocumentsReport()
{
    ReportDefinition r;
    r.name = QStringLiteral("DokumentyDoUS");
    r.caption = QStringLiteral("Wykaz dokumentów dla urzędu skarbowego");
    r.document = dokumenty;
    Reports().add(std::move(r));
}

} // namespace qx::declarations_ui

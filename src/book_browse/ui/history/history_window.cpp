// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/history/history_window.h"
#include "book_browse/history/history_list.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/document_history.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "reports/report_registry.h"
#include "reports/text_table.h"
#include <QAction>
#include <QDate>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>

namespace qx::book_browse_ui {

namespace {

constexpr int LiczbaParametrowWydruku = 37;

const QStringList NaglowkiWydruku{QStringLiteral("Użytkownik"),       QStringLiteral("Typ dokum."),
                                  QStringLiteral("Nr dokum."),        QStringLiteral("Data modyfikacji"),
                                  QStringLiteral("Rodzaj akcji"),     QStringLiteral("Udziałowiec/Firma")};

void historiaDokumentow(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    WstawTytul(c, QStringLiteral("Historia dokumentów"));
    c.insertText(QStringLiteral("Data wydruku: ") + p.value(0).toString() + u'\n');
    if (!DataM)
        return;
    QTextTable* t = WstawTabele(c, NaglowkiWydruku);
    qx::db::Result r = DataM->BrowseConnection.Execute(
        QStringLiteral("select NAZWA, Dotyczy, NrDokumentu, DataModyfikacji, TypOpis, NazwaWlasciciela "
                       "from RV_V_HISTORIA order by DataModyfikacji desc, ID desc"));
    for (; !r.eof(); r.next()) {
        t->appendRows(1);
        const int w = t->rows() - 1;
        for (int i = 0; i < t->columns(); ++i) {
            const QString tekst = i == 3 ? TekstCzasuHistorii(r.value(i), u"dd.MM.yyyy hh:mm:ss") : r.value(i).toString();
            t->cellAt(w, i).firstCursorPosition().insertText(tekst);
        }
    }
}

} // namespace

QVariantList ParametryWydrukuHistorii()
{
    QVariantList p;
    p.reserve(LiczbaParametrowWydruku);
    p << QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    while (p.size() < LiczbaParametrowWydruku)
        p << QString();
    return p;
}

void registerHistoryReports()
{
    ReportDefinition d;
    d.name = QStringLiteral("HistoriaDokumentow");
    d.caption = QStringLiteral("Historia dokumentów");
    d.document = historiaDokumentow;
    Reports().add(std::move(d));
}

TFHistoriaZapisowB::TFHistoriaZapisowB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FHistoriaZapisowB"));
    setWindowTitle(QStringLiteral("Historia zapisów"));
    LBig->setText(QStringLiteral("Historia zapisów"));
    UstawTypObiektu(book_browse::TypHistoriiZapisow);
    KolumnaRoku = QStringLiteral("DataModyfikacji");
    BRokFiltruj->setVisible(true);
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko zapisy z aktualnego roku   <F9>"));

    BrowseDataSet.SqlSource = book_browse::ZrodloHistoriiZapisow();
    BrowseDataSet.SqlMainFilter = QStringLiteral("1=1");
    BrowseDataSet.SqlOrder = book_browse::KolejnoscHistoriiZapisow();
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NAZWA"), QStringLiteral("Użytkownik"), 150},
                                                {QStringLiteral("Dotyczy"), QStringLiteral("Typ dokum."), 50},
                                                {QStringLiteral("NrDokumentu"), QStringLiteral("Nr dokum."), 50},
                                                {QStringLiteral("DataModyfikacji"), QStringLiteral("Data modyfikacji"), 50},
                                                {QStringLiteral("TypOpis"), QStringLiteral("Rodzaj akcji"), 150},
                                                {QStringLiteral("NazwaWlasciciela"), QStringLiteral("Udziałowiec/Firma"), 150},
                                                {QStringLiteral("ZapisDoBufora"), QStringLiteral("Bufor"), 50}});
    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        DBGridDrawCell(index, painter, rect, text);
    };
    book_browse::DodajWarunkiHistorii(Filtry);

    BInsert->hide();
    QXShortcutIns->hide();
    mDodaj->setVisible(false);
    BSelect->hide();
    QXShortcutSel->hide();
    BUpdate->setText(QStringLiteral("&Historia"));
    BDrukuj->setText(QStringLiteral("&Drukuj"));
    BDrukuj->show();
    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    disconnect(BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    disconnect(BDrukuj, nullptr, nullptr, nullptr);
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUpdateClick(); }); });
    connect(BDel, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDelClick(); }); });
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
}

void TFHistoriaZapisowB::BUpdateClick()
{
    if (!BUpdate->isEnabled() || !DBGrid->Active() || !DBGrid->CurrentId())
        return;
    DBGrid->SynchronizeDataSet();
    const int typ = DBGrid->FieldValue(QStringLiteral("IDTypu")).toInt();
    const int prywatna = typ == 3 ? DBGrid->FieldValue(QStringLiteral("IDPrivFirmy")).toInt() : -1;
    PokazHistorieDokumentu(DBGrid, typ, prywatna);
}

void TFHistoriaZapisowB::BDelClick()
{
    if (!BDel->isEnabled())
        return;
    SprawdzUprawnienie(QStringLiteral("RV.Admin.HistZapis.Usu"));
    TFBrowser::BDelClick();
}

void TFHistoriaZapisowB::BDrukujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.HistZapis.DrZestOper"));
    PrintReport(QStringLiteral("HistoriaDokumentow"), 1, ParametryWydrukuHistorii(), true);
}

void TFHistoriaZapisowB::DBGridDrawCell(const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text)
{
    const BrowseModel* m = DBGrid->Model();
    if (!m || index.column() < 0 || index.column() >= m->ColumnNames().size())
        return;
    const QString kolumna = m->ColumnNames().at(index.column());
    if (kolumna.compare(QLatin1String("DataModyfikacji"), Qt::CaseInsensitive) == 0) {
        text = TekstCzasuHistorii(index.data(BrowseModel::ValueRole), u"dd.MM.yyyy hh:mm:ss");
    } else if (kolumna.compare(QLatin1String("ZapisDoBufora"), Qt::CaseInsensitive) == 0) {
        const bool bufor = text.trimmed() == QLatin1String("-1");
        text.clear();
        if (bufor && painter)
            painter->drawPixmap(rect.left() + (rect.width() - 16) / 2, rect.top() + (rect.height() - 16) / 2,
                                ObrazekHistorii(30));
    }
}

} // namespace qx::book_browse_ui

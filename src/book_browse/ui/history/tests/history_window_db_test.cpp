// SPDX-License-Identifier: GPL-3.0-or-later
// The operation history list over the program's database: newest first
// with its seven columns, the working year's rows under the year button,
// the object's history from "&Historia" (a firm's by its private-firm
// identifier), and the rights of delete and print.
#include "app/registration_windows.h"
#include "book_browse/history/history_list.h"
#include "book_browse_ui/history/history_window.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/document_history.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "reports/report_registry.h"
#include "rights_fixture.h"
#include "shell/menu/menu_commands.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qx::book_browse_ui::history_window_test {
namespace {

using qx::test::gdyOtwarte;

class HistoryWindow : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1, {1});
        exec(QStringLiteral("update RV_UZYTKOWNIK set NAZWA = 'jkowal' where ID = 1"));
        login(1);
        dm->ConnectionStrings.Set(2, testDatabase().profileText());   // the delete's own connection
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        AktualnyRok = 2026;
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        AktualnyRok = 0;
        RightsDbTest::TearDown();
    }
    void wpis(int id, int typ, int obiekt, const QDateTime& kiedy, int bufor = 0, const QVariant& prywatna = QVariant())
    {
        exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, NrDokumentu, ZapisDoBufora, "
                            "IDUzytkownika, IDPrivFirmy, NazwaWlasciciela, DataModyfikacji) "
                            "values (?, ?, 1, ?, ?, ?, 1, ?, 'Firma A', ?)"),
             {id, typ, obiekt, QStringLiteral("D/%1").arg(id), bufor,
              prywatna.isValid() ? prywatna : QVariant(QMetaType(QMetaType::Int)), kiedy});
    }
    // The list of every year, open.
    static std::unique_ptr<TFHistoriaZapisowB> otwarta()
    {
        auto l = std::make_unique<TFHistoriaZapisowB>();
        l->BRokFiltruj->setChecked(false);
        l->DBGrid->Init();
        return l;
    }
    QList<qint64> identyfikatory(TFHistoriaZapisowB& l)
    {
        QList<qint64> id;
        for (int r = 0; r < l.DBGrid->model()->rowCount(); ++r)
            id << l.DBGrid->Model()->IdAt(r).value_or(0);
        return id;
    }
    QString komorka(TFHistoriaZapisowB& l, int wiersz, const QString& kolumna)
    {
        const QModelIndex i = l.DBGrid->model()->index(wiersz, l.DBGrid->Model()->ColumnIndex(kolumna));
        QString t = i.data().toString();
        l.DBGrid->OnDrawCell(i, nullptr, QRect(), t);
        return t;
    }
    // With QX_SCREENSHOT_DIR set the window's picture is written there
    // under the name.
    static void zdjecie(QWidget& okno, const QString& nazwa)
    {
        if (qx::test::ScreenshotFolder().isEmpty())
            return;
        okno.resize(okno.size().expandedTo(QSize(715, 514)));
        qx::test::SaveScreenshot(okno, nazwa);
    }
    QTemporaryDir folder;
};

TEST_P(HistoryWindow, NewestFirstWithSevenColumnsAndTheWorkingYearUnderTheButton)
{
    wpis(1, 8, 10, QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)), -1);
    wpis(2, 8, 11, QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)));
    wpis(3, 3, 12, QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)));
    std::unique_ptr<QObject> okno((*ObjectTypeRegistry::instance().listWindow(93))(nullptr));
    auto* lista = dynamic_cast<TFHistoriaZapisowB*>(okno.get());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Historia zapisów"));
    lista->BRokFiltruj->setChecked(false);
    lista->DBGrid->Init();
    EXPECT_EQ(identyfikatory(*lista), (QList<qint64>{1, 3, 2}));
    QStringList kolumny;
    const QAbstractItemModel* m = lista->DBGrid->model();
    for (int v = 0; v < m->columnCount(); ++v) {
        const int c = lista->DBGrid->horizontalHeader()->logicalIndex(v);
        if (!lista->DBGrid->isColumnHidden(c))
            kolumny << m->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(kolumny, (QStringList{QStringLiteral("Użytkownik"), QStringLiteral("Typ dokum."), QStringLiteral("Nr dokum."),
                                    QStringLiteral("Data modyfikacji"), QStringLiteral("Rodzaj akcji"),
                                    QStringLiteral("Udziałowiec/Firma"), QStringLiteral("Bufor")}));
    EXPECT_EQ(komorka(*lista, 0, QStringLiteral("DataModyfikacji")), QStringLiteral("04.03.2026 10:11:12"));
    EXPECT_EQ(komorka(*lista, 0, QStringLiteral("TypOpis")), QStringLiteral("Dodanie"));
    EXPECT_EQ(komorka(*lista, 0, QStringLiteral("Dotyczy")), QStringLiteral("Zapis w księdze"));
    EXPECT_EQ(komorka(*lista, 0, QStringLiteral("ZapisDoBufora")), QString());   // the picture
    EXPECT_EQ(komorka(*lista, 1, QStringLiteral("ZapisDoBufora")), QString());

    // The year button: only the working year's changes, the last second of
    // the year before left out.
    lista->BRokFiltruj->setChecked(true);
    lista->Odswiez();
    EXPECT_EQ(identyfikatory(*lista), (QList<qint64>{1, 3}));
    EXPECT_TRUE(lista->BInsert->isHidden());
    EXPECT_TRUE(lista->BSelect->isHidden());
    EXPECT_FALSE(lista->BDrukuj->isHidden());
    EXPECT_EQ(lista->BUpdate->text(), QStringLiteral("&Historia"));
}

TEST_P(HistoryWindow, HistoriaShowsTheRowsOfTheRowsObject)
{
    wpis(1, 3, 50, QDateTime(QDate(2026, 3, 1), QTime(9, 0, 0)), 0, 0);
    wpis(2, 3, 50, QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)), 0, 7);
    wpis(3, 3, 50, QDateTime(QDate(2026, 3, 3), QTime(9, 0, 0)), 0, 7);
    wpis(4, 8, 60, QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0)));
    wpis(5, 8, 60, QDateTime(QDate(2026, 3, 5), QTime(9, 0, 0)));
    wpis(6, 8, 61, QDateTime(QDate(2026, 3, 6), QTime(9, 0, 0)));
    auto lista = otwarta();
    zdjecie(*lista, QStringLiteral("bbhist-history-list.png"));
    struct Przypadek {
        qint64 wiersz;
        int wierszy;
        int typ;
        QString naglowek;
    };
    for (const Przypadek& p : {Przypadek{2, 2, 3, QStringLiteral("Firma D/3 (Firma A)")},
                               Przypadek{4, 2, 8, QStringLiteral("Zapis w księdze D/5 (Firma A)")}}) {
        ASSERT_TRUE(lista->DBGrid->LocateId(p.wiersz));
        int wierszy = -1, typ = -1;
        QString naglowek;
        gdyOtwarte<TFHistoriaDokumentu>([&](TFHistoriaDokumentu* h) {
            wierszy = h->FrHistoriaDokumentu1->Wiersze();
            typ = h->FrHistoriaDokumentu1->TypHistorii();
            naglowek = h->LName->text();
            zdjecie(*h, QStringLiteral("bbhist-document-history-%1.png").arg(typ));
            h->reject();
        });
        lista->BUpdate->click();
        EXPECT_EQ(wierszy, p.wierszy) << p.wiersz;
        EXPECT_EQ(typ, p.typ) << p.wiersz;
        EXPECT_EQ(naglowek, p.naglowek) << p.wiersz;
    }
}

TEST_P(HistoryWindow, DeleteNeedsItsRight)
{
    wpis(1, 8, 10, QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0)));
    wpis(2, 8, 11, QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)));
    addUser(3, {2});
    grant(2, QStringLiteral("RV.Admin.HistZapis"), 1);
    login(3);
    {
        auto lista = otwarta();
        ASSERT_TRUE(lista->DBGrid->LocateId(1));
        RecordingPresenter p({IDYES});
        lista->BDel->click();
        ASSERT_EQ(p.messages().size(), 1);
        EXPECT_TRUE(p.messages()[0].text.contains(QStringLiteral("RV.Admin.HistZapis.Usu"))
                    || p.messages()[0].text.contains(QStringLiteral("Usuwanie zapisów z historii")))
            << p.messages()[0].text.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_HISTORIA")).toInt(), 2);
        // Printing has a right of its own, refused as well.
        RecordingPresenter druk;
        lista->BDrukuj->click();
        EXPECT_EQ(druk.messages().size(), 1);
    }
    login(1);
    auto lista = otwarta();
    ASSERT_TRUE(lista->DBGrid->LocateId(1));
    RecordingPresenter p({IDYES});
    lista->BDel->click();
    ASSERT_EQ(p.messages().size(), 1);   // the question, answered yes
    EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Pytanie")) << p.messages()[0].text.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_HISTORIA")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select ID from RV_HISTORIA")).toInt(), 2);
}

TEST_P(HistoryWindow, TheMenuItemOpensTheListForTheHistoryRight)
{
    QMdiArea obszar;
    TFBrowser::ObszarOkien = &obszar;
    const auto otwarte = [&] {
        int n = 0;
        for (QMdiSubWindow* w : obszar.subWindowList())
            n += dynamic_cast<TFHistoriaZapisowB*>(w->widget()) != nullptr;
        return n;
    };
    addUser(3, {2});
    login(3);
    try {
        UruchomPozycjeMenu(QStringLiteral("mHistoriaZapisow"));
        ADD_FAILURE() << "opened without the right";
    } catch (const EMessOut& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Historia zapisów"))) << e.message().toStdString();
    }
    EXPECT_EQ(otwarte(), 0);
    login(1);
    {
        RecordingPresenter p;
        EXPECT_TRUE(UruchomPozycjeMenu(QStringLiteral("mHistoriaZapisow")));
        EXPECT_TRUE(p.messages().isEmpty()) << p.messages()[0].text.toStdString();
        EXPECT_EQ(otwarte(), 1);
    }
    obszar.closeAllSubWindows();
    TFBrowser::ObszarOkien = nullptr;
}

TEST_P(HistoryWindow, ThePrintGetsTodaysDateAndListsTheHistoryNewestFirst)
{
    const QVariantList p = ParametryWydrukuHistorii();
    ASSERT_EQ(p.size(), 37);
    EXPECT_EQ(p[0].toString(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    for (int i = 1; i < p.size(); ++i)
        EXPECT_TRUE(p[i].toString().isEmpty()) << i;

    wpis(1, 8, 10, QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)));
    wpis(2, 3, 11, QDateTime(QDate(2026, 3, 5), QTime(8, 0, 0)));
    const ReportDefinition* r = Reports().find(QStringLiteral("HistoriaDokumentow"));
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->document);
    QTextDocument d;
    r->document(d, 1, p);
    const QString t = d.toPlainText();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Historia dokumentów\nData wydruku: ") + p[0].toString())) << t.toStdString();
    const qsizetype nowszy = t.indexOf(QStringLiteral("05.03.2026 08:00:00"));
    const qsizetype starszy = t.indexOf(QStringLiteral("04.03.2026 10:11:12"));
    EXPECT_GE(nowszy, 0) << t.toStdString();
    EXPECT_GT(starszy, nowszy) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Zapis w księdze")));
    EXPECT_TRUE(t.contains(QStringLiteral("D/2")));
}

INSTANTIATE_TEST_SUITE_P(Engines, HistoryWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse_ui::history_window_test

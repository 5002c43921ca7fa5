// SPDX-License-Identifier: GPL-3.0-or-later
// The statement items list as the program opens it, on each engine: the
// firm's invoices of posted and buffered statements with their columns,
// the "Bufor" picture only on buffered rows, F9 keeping the working year,
// and "Zestawienie sprzedaży " reporting a statement deleted meanwhile.
#include "app/registration_windows.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_list.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "statements_ui_fixture.h"
#include "support/qt_printers.h"
#include "vat/statements/statement_items.h"
#include "vat_ui/statements/statement_items_window.h"
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace qx::test {
namespace statement_items_window {
namespace {

using vat_ui::TFPozycjeZestawieniaB;

// Fills the tables with four statements of one invoice each, chosen so that a wrong filter shows:
// posted, buffered, last year's and another firm's. otworz opens the list as the program does and
// waits for its data, and kolumna reads a column back from the grid's model. The working year and
// month are globals, set before a list opens and reset in TearDown, which also deletes the windows
// a test left open.
class StatementItemsWindow : public statements_ui::StatementsUiDbTest {
protected:
    void SetUp() override
    {
        wejdz(QDate(2024, 3, 1));
        AktualnyRok = 2024;
        AktualnyMiesiac = QDate(2024, 3, 1);
        zestawienie(1, 3, "Z/1/2024", "2024-03-31");
        // A statement in the buffer carries the firm's number negated, so -3 still belongs to firm
        // 3.
        zestawienie(2, -3, "Z/2/2024", "2024-04-30");   // in the buffer
        zestawienie(3, 3, "Z/9/2023", "2023-12-31");    // last year's
        zestawienie(4, 4, "Z/1/2024", "2024-03-31");    // another firm's
        faktura(11, 1, "F/1", 100000, 23000);
        faktura(12, 2, "F/2", 200000, 46000);
        faktura(13, 3, "F/3", 300000, 69000);
        // The helper writes ID_FIRMY 3 on every invoice, on this one too, though its statement is
        // of firm 4. F/4 stays out of the list only if the firm is taken from the statement.
        faktura(14, 4, "F/4", 400000, 92000);
    }
    void TearDown() override
    {
        // The windows are gathered first and deleted afterwards, as deleting changes the set of
        // top-level widgets. QPointer turns null if one deletion takes another window with it, and
        // deleting null does nothing.
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TFPozycjeZestawieniaB*>(w) || dynamic_cast<OknoListy*>(w))
                okna << w;
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        // Carries out the pending deleteLater calls now, while the database and session of the
        // fixture still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AktualnyRok = 0;
        AktualnyMiesiac = QDate();
        StatementsUiDbTest::TearDown();
    }
    void zestawienie(int id, int firma, const char* numer, const char* data)
    {
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, ZEST_SPRZED, "
                            "NR_ZAPISU_KSIEGI) values (?, ?, 1, ?, ?, 1, ?)"),
             {id, firma, QString::fromLatin1(numer), QDate::fromString(QString::fromLatin1(data), Qt::ISODate), id});
    }
    void faktura(int id, int zapis, const char* numer, qint64 n23, qint64 v23)
    {
        // The amounts are given in grosze and multiplied by 100 to reach the stored unit of
        // 1/10000 zł: 100000 stands for 1000.00 zł and is stored as 10000000.
        exec(QStringLiteral("insert into RV_FAKTURY (ID, ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU, KONTRAHENT_NIP, N23, V23) "
                            "values (?, ?, 3, ?, '5260000000', ?, ?)"),
             {id, zapis, QString::fromLatin1(numer), n23 * 100, v23 * 100});
    }
    TFPozycjeZestawieniaB* otworz()
    {
        auto* o = dynamic_cast<TFPozycjeZestawieniaB*>(OpenBrowser(qx::vat::TypPozycjiZestawienia, 0, nullptr, 6));
        // ASSERT_NE cannot be used in a function that returns a value, so each test checks the
        // pointer again before using it.
        EXPECT_NE(o, nullptr);
        if (o) {
            // The rows are read straight from the model, so the grid must be active first; the
            // wait gives up after five seconds.
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        }
        return o;
    }
    // Reads ValueRole, the plain value and not the formatted text, in row order, so the lists
    // compared also check the sorting.
    static QStringList kolumna(TFPozycjeZestawieniaB* o, const QString& nazwa)
    {
        QStringList t;
        BrowseModel* m = o->DBGrid->Model();
        const int c = m->ColumnIndex(nazwa);
        for (int r = 0; r < m->rowCount(); ++r)
            t << m->data(m->index(r, c), BrowseModel::ValueRole).toString();
        return t;
    }
};

TEST_P(StatementItemsWindow, TheFirmsInvoicesOfPostedAndBufferedStatementsAreListedByDate)
{
    TFPozycjeZestawieniaB* o = otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Pozycje zestawień f-r"));
    // The order follows the statement dates: 2023-12-31, 2024-03-31, 2024-04-30. F/3 shows that
    // the list opens without the filter on the working year.
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_POZYCJI_ZESTAWIENIA")), (QStringList{"F/3", "F/1", "F/2"}));
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_DOKUMENTU")), (QStringList{"Z/9/2023", "Z/1/2024", "Z/2/2024"}));
    // Gross is net plus VAT: for F/3 it is 300000 + 69000 = 369000 grosze, stored as 36900000.
    EXPECT_EQ(kolumna(o, QStringLiteral("WARTOSC_BRUTTO")), (QStringList{"36900000", "12300000", "24600000"}));
    QStringList naglowki;
    BrowseModel* m = o->DBGrid->Model();
    QHeaderView* h = o->DBGrid->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        // Goes through the header by position on screen, which can differ from the order of
        // columns in the model, and skips the hidden ones, so the list is what the user sees from
        // left to right.
        const int c = h->logicalIndex(v);
        if (!o->DBGrid->isColumnHidden(c))
            naglowki << m->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(naglowki, (QStringList{"Data", "Nr zestawienia", "Nr IP kontrahenta", "Nr dokumentu", "Bufor", "V 22%",
                                     "N 22%", "V 12%", "N 12%", "N 7%", "V 7%", "N 3%", "V 3%", "N 0%", "0 Exp", "ZW",
                                     "NP", "Netto", "VAT", "Brutto", "N 23%", "V 23%", "N 8%", "V 8%", "N 5%",
                                     "V 5%"}));
    // Read only: no add, edit, delete or select.
    for (QWidget* w : {static_cast<QWidget*>(o->BInsert), static_cast<QWidget*>(o->BUpdate),
                       static_cast<QWidget*>(o->BDel), static_cast<QWidget*>(o->BSelect)})
        EXPECT_FALSE(w->isVisibleTo(o));
    EXPECT_FALSE(o->mDodaj->isEnabled());
}

TEST_P(StatementItemsWindow, OnlyBufferedRowsShowTheBufferPicture)
{
    TFPozycjeZestawieniaB* o = otworz();
    ASSERT_NE(o, nullptr);
    BrowseModel* m = o->DBGrid->Model();
    const int c = m->ColumnIndex(QStringLiteral("ID_FIRMY"));
    QStringList obrazki;
    for (int r = 0; r < m->rowCount(); ++r) {
        // The cell is drawn on a fully transparent image. One pixel with some alpha is enough to
        // prove that a picture was painted, without comparing the picture itself.
        QImage obraz(40, 20, QImage::Format_ARGB32);
        obraz.fill(Qt::transparent);
        QPainter painter(&obraz);
        QString tekst = m->data(m->index(r, c)).toString();
        o->DBGridDrawCell(m->index(r, c), &painter, QRect(0, 0, 40, 20), tekst);
        // The painter has to finish before the pixels are read from its image.
        painter.end();
        bool narysowany = false;
        for (int y = 0; y < obraz.height() && !narysowany; ++y)
            for (int x = 0; x < obraz.width() && !narysowany; ++x)
                narysowany = qAlpha(obraz.pixel(x, y)) != 0;
        // The handler must empty the text on every row, or the firm's number would be written in
        // the Bufor column.
        EXPECT_TRUE(tekst.isEmpty()) << r;
        obrazki << (narysowany ? QStringLiteral("bufor") : QStringLiteral("-"));
    }
    EXPECT_EQ(obrazki, (QStringList{"-", "-", "bufor"}));
    // Posted, the statement loses it.
    exec(QStringLiteral("update RV_ZAPIS set ID_FIRMY = 3 where ID = 2"));
    // The change was made past the list, so the rows have to be read again before the statement
    // shows as posted.
    o->Odswiez();
    EXPECT_EQ(kolumna(o, QStringLiteral("ID_FIRMY")), (QStringList{"3", "3", "3"}));
}

TEST_P(StatementItemsWindow, F9KeepsTheWorkingYear)
{
    TFPozycjeZestawieniaB* o = otworz();
    ASSERT_NE(o, nullptr);
    // Sets a known starting state, since F9 switches the filter over: the first press has to turn
    // it on and the second off.
    o->BRokFiltruj->setChecked(false);
    o->Odswiez();
    ASSERT_EQ(kolumna(o, QStringLiteral("NR_POZYCJI_ZESTAWIENIA")).size(), 3);
    QTest::keyClick(o->DBGrid, Qt::Key_F9);
    EXPECT_TRUE(o->BRokFiltruj->isChecked());
    // With 2024 as the working year F/3 drops out, because its statement is dated 2023.
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_POZYCJI_ZESTAWIENIA")), (QStringList{"F/1", "F/2"}));
    QTest::keyClick(o->DBGrid, Qt::Key_F9);
    EXPECT_EQ(kolumna(o, QStringLiteral("NR_POZYCJI_ZESTAWIENIA")).size(), 3);
}

TEST_P(StatementItemsWindow, ADeletedStatementIsReportedAndNothingOpens)
{
    TFPozycjeZestawieniaB* o = otworz();
    ASSERT_NE(o, nullptr);
    // Invoice 11 belongs to statement 1. The statement is deleted after the list was loaded, so
    // the row is still there to be chosen.
    ASSERT_TRUE(o->DBGrid->LocateId(11));
    exec(QStringLiteral("delete from RV_ZAPIS where ID = 1"));
    RecordingPresenter p({IDOK});
    // Counted before the command, so that a window opened in spite of the message would raise the
    // number.
    const int okien = int(QApplication::topLevelWidgets().size());
    o->mZestawienieSprzedazy->trigger();
    // Stops the test here if there is no message, as the lines below read the first one.
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_TRUE(p.messages().front().text.startsWith(QStringLiteral("Brak "))) << p.messages().front().text.toStdString();
    EXPECT_TRUE(p.messages().front().text.contains(QStringLiteral("Dokument mógł zostać już usunięty")));
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), okien);
}

TEST_P(StatementItemsWindow, TheStatementOfTheRowOpensInTheBookList)
{
    TFPozycjeZestawieniaB* o = otworz();
    ASSERT_NE(o, nullptr);
    // Invoice 12 lies in the buffered statement, so this also shows that the command finds
    // statements stored under the negated firm number.
    ASSERT_TRUE(o->DBGrid->LocateId(12));
    RecordingPresenter p({IDOK});
    o->mZestawienieSprzedazy->trigger();
    EXPECT_TRUE(p.messages().isEmpty());
    int ksiegi = 0;
    // TypObiektuOkna tells the book list from other list windows. Exactly one is expected, as
    // TearDown deletes those of earlier tests.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = dynamic_cast<OknoListy*>(w); l && l->TypObiektuOkna() == 8)
            ++ksiegi;
    EXPECT_EQ(ksiegi, 1);
}

INSTANTIATE_TEST_SUITE_P(Db, StatementItemsWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace statement_items_window
} // namespace qx::test

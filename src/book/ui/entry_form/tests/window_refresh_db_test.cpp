// SPDX-License-Identifier: GPL-3.0-or-later
// The open lists an entry's save reaches, as the program registers them, on
// each engine: with the book, a VAT register and the contractors open in
// the main window's area, a book entry saved from the book marks the
// register, which shows the entry once activated; a register entry edited
// from the register marks the book; a cancelled form and the contractors'
// list are left alone.
#include "entry_window_fixture.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/browse_model.h"
#include "support/when_modal.h"
#include "vat/list/register_entries.h"
#include "vat_ui/entries/entry_form_window.h"
#include "vat_ui/vat_line_frame.h"
#include <QMdiArea>
#include <QMdiSubWindow>

namespace qx::test {
namespace window_refresh {
namespace {

using namespace qx::book_ui;
using entry_window_fixture::wpiszTekst;
using entry_window_fixture::wybierzTekst;
using entry_window_fixture::zapiszFormularz;

// The object type under which OpenBrowser opens the contractors' list.
constexpr int TypKontrahentow = 4;

// The lists open as subwindows of obszar. A save is expected to set DoOdswiezenia on the open
// lists it concerns, and activating a marked list to reload it and clear the mark. The tests
// therefore read a list before and after aktywuj().
class EntrySaveRefresh : public entry_window_fixture::OknoZapisuDbTest {
protected:
    void SetUp() override
    {
        OknoZapisuDbTest::SetUp();
        // A fatal failure in the base returns from the base alone, so it is checked here before
        // anything uses the database.
        if (HasFatalFailure())
            return;
        przygotujFirme(1, QDate(2024, 3, 1));
        obszar.resize(1200, 800);
        obszar.show();
        // Subwindows are activated by the tests, so the area has to be on the screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&obszar));
        // The pointer is static and outlives the test; TearDown sets it back to null before obszar
        // is destroyed.
        TFBrowser::ObszarOkien = &obszar;
    }
    void TearDown() override
    {
        // The lists go first, deferred deletions included, while the database they read from is
        // still open. Only then does the base tear it down.
        qDeleteAll(obszar.subWindowList());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TFBrowser::ObszarOkien = nullptr;
        OknoZapisuDbTest::TearDown();
    }
    static TFBrowser* otworz(int typ, int kontekst, int obrazek)
    {
        // The check here does not stop the test, so callers assert the returned pointer. The wait
        // of at most 5 seconds lets the grid's data become active before rows are read.
        auto* o = dynamic_cast<TFBrowser*>(OpenBrowser(typ, kontekst, nullptr, obrazek));
        EXPECT_NE(o, nullptr);
        if (o)
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        return o;
    }
    void aktywuj(TFBrowser* o)
    {
        // The browser sits inside its subwindow, so its parent is what gets activated. The events
        // are processed at once, because the refresh hangs on the activation.
        obszar.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(o->parentWidget()));
        QCoreApplication::processEvents();
    }
    // What the list shows in a column, by the rows' identifiers.
    static QMap<qint64, QString> kolumna(TFBrowser* o, const QString& nazwa)
    {
        // Reads the rows the model holds at this moment, without asking for a refresh, which is
        // how a test can tell a stale list. A row without an id lands under key 0.
        QMap<qint64, QString> w;
        BrowseModel* m = o->DBGrid->Model();
        const int k = m->ColumnIndex(nazwa);
        for (int r = 0; r < m->rowCount(); ++r)
            w.insert(m->IdAt(r).value_or(0), m->index(r, k).data(BrowseModel::ValueRole).toString().trimmed());
        return w;
    }
    // A sale of 100.00 net at 23 % into column 7: the firm's sales register.
    static void sprzedaz(TFZapisKPVat* f)
    {
        wpiszTekst(f->ENumerDowodu, QStringLiteral("FV/1"));
        // setCurrentIndex() does not emit activated(), the signal the form listens to, so it is
        // emitted by hand.
        f->CKolumna->setCurrentIndex(0);
        emit f->CKolumna->activated(0);
        wybierzTekst(f->CStawkaVAT, QStringLiteral("23 %"));
        wpiszTekst(f->FrMainLiniaVAT->ENetto, QStringLiteral("100"));
    }
    QMdiArea obszar;
};

// The cancelled sale comes first, since a mark set by it could not be told from the one set by the
// saved sale.
TEST_P(EntrySaveRefresh, ABookEntrySavedFromTheBookShowsInTheRegisterOnceActivated)
{
    TFBrowser* rejestr = otworz(vat::TypListyRejestru, 10, 6);
    TFBrowser* kontrahenci = otworz(TypKontrahentow, 0, 0);
    TFBrowser* ksiega = otworz(8, 0, 3);
    ASSERT_TRUE(rejestr && kontrahenci && ksiega);
    aktywuj(ksiega);

    gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
        sprzedaz(f);
        f->BAnuluj->click();
    });
    {
        // Answers no to the question about saving, so the form closes without a row.
        RecordingPresenter nie({IDNO});   // "Czy chcesz zapisać zmiany ?"
        ksiega->BInsert->click();
    }
    EXPECT_FALSE(rejestr->DoOdswiezenia);

    gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
        sprzedaz(f);
        zapiszFormularz(f);
    });
    {
        RecordingPresenter p;
        ksiega->BInsert->click();
        for (const RecordedMessage& m : p.messages())
            ADD_FAILURE() << m.text.toStdString();
    }
    // The browser keeps the id of the record it has just added; 0 means that nothing was saved.
    const qint64 id = ksiega->WynikOperacji.toLongLong();
    ASSERT_NE(id, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_REJESTRU_VAT FROM RV_ZAPIS WHERE ID = ?"), {id}).toInt(), 10);
    EXPECT_TRUE(kolumna(ksiega, QStringLiteral("NR_DOKUMENTU")).contains(id));
    EXPECT_TRUE(rejestr->DoOdswiezenia);
    // Marked but not reloaded: the register still shows its old rows until it is activated.
    EXPECT_FALSE(kolumna(rejestr, QStringLiteral("NR_DOKUMENTU")).contains(id));
    EXPECT_FALSE(kontrahenci->DoOdswiezenia);

    aktywuj(rejestr);
    EXPECT_FALSE(rejestr->DoOdswiezenia);
    EXPECT_EQ(kolumna(rejestr, QStringLiteral("NR_DOKUMENTU")).value(id), QStringLiteral("FV/1"));
    aktywuj(kontrahenci);
    EXPECT_FALSE(kontrahenci->DoOdswiezenia);
}

TEST_P(EntrySaveRefresh, ARegisterEntryEditedFromTheRegisterShowsInTheBookOnceActivated)
{
    // The entry is saved before the lists open, so both of them load it with the number FV/1.
    gdyOtwarte<TFZapisKPVat>([](TFZapisKPVat* f) {
        sprzedaz(f);
        zapiszFormularz(f);
    });
    QString id;
    {
        RecordingPresenter p;
        id = AddRecord(*dm, 8, nullptr, &dm->EditCommand, true, true);
    }
    ASSERT_FALSE(id.isEmpty());
    TFBrowser* ksiega = otworz(8, 0, 3);
    TFBrowser* kontrahenci = otworz(TypKontrahentow, 0, 0);
    TFBrowser* rejestr = otworz(vat::TypListyRejestru, 10, 6);
    ASSERT_TRUE(rejestr && kontrahenci && ksiega);
    aktywuj(rejestr);
    // BUpdate edits the current row, so the list is placed on the entry first.
    ASSERT_TRUE(rejestr->DBGrid->LocateId(id.toLongLong()));

    gdyOtwarte<vat_ui::TFZapisRejestr>([](vat_ui::TFZapisRejestr* f) {
        wpiszTekst(f->ENumerDowodu, QStringLiteral("FV/1/K"));
        f->BOK->click();
        if (f->isVisible()) {
            ADD_FAILURE() << "the form stayed open";
            f->QDialog::done(QDialog::Rejected);
        }
    });
    {
        // Three answers of no are held ready for questions the save may ask.
        RecordingPresenter p({IDNO, IDNO, IDNO});
        rejestr->BUpdate->click();
    }
    EXPECT_EQ(kolumna(rejestr, QStringLiteral("NR_DOKUMENTU")).value(id.toLongLong()), QStringLiteral("FV/1/K"));
    EXPECT_TRUE(ksiega->DoOdswiezenia);
    // The book still shows the old number, although the row has been changed.
    EXPECT_EQ(kolumna(ksiega, QStringLiteral("NR_DOKUMENTU")).value(id.toLongLong()), QStringLiteral("FV/1"));
    EXPECT_FALSE(kontrahenci->DoOdswiezenia);

    aktywuj(ksiega);
    EXPECT_FALSE(ksiega->DoOdswiezenia);
    EXPECT_EQ(kolumna(ksiega, QStringLiteral("NR_DOKUMENTU")).value(id.toLongLong()), QStringLiteral("FV/1/K"));
}

INSTANTIATE_TEST_SUITE_P(Engines, EntrySaveRefresh, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace window_refresh
} // namespace qx::test

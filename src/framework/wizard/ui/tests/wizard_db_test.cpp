// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard base on both engines: page flow, step marks and the one
// transaction per run, committed only when the wizard finishes with OK;
// cancelling, closing or a killed process leaves nothing of the run.
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "rights_fixture.h"
#include "support/form_fit.h"
#include "test_wizard.h"
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::db::Engine;
using qx::db::LogicalConnection;

// Drives a test wizard through its real modal loop and compares what happened inside the run with
// what a second session can read. A test builds a wizard, gives uruchom a script that clicks or
// presses keys while the loop runs, and checks the state afterwards. The rows of qxt_kreator are
// the evidence: the pages write them inside the wizard's transaction, and zapisanych counts them
// from outside. SetUp creates the table before a test builds a wizard, because the wizard's
// constructor already begins that transaction.
class Wizard : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        exec(QStringLiteral("create table qxt_kreator (id integer primary key)"));
        dm->ConnectionStrings.Set(1, testDatabase().profileText());
    }
    void TearDown() override
    {
        // Objects queued with deleteLater go now, while the data module and the database still
        // stand: a wizard's destructor may have to roll back on its connection.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RightsDbTest::TearDown();
    }
    // Committed rows, as another session sees them.
    int zapisanych()
    {
        auto s = testDatabase().openSession();
        auto r = s->connection(LogicalConnection::Browse).exec(QStringLiteral("select count(*) from qxt_kreator"));
        return r.value(0).toInt();
    }
    // Runs the wizard with the script started inside its modal loop.
    static bool uruchom(KreatorTestowy& k, std::function<void()> skrypt)
    {
        // The timer can fire only once exec() turns the event loop, and by then showEvent has
        // shown page 0. A failed ASSERT in a script leaves only the script's lambda, so the click
        // on BCancel also keeps the loop from waiting forever.
        QTimer::singleShot(0, &k, [&k, skrypt] {
            skrypt();
            // A script that leaves the wizard open ends it as Esc would.
            if (k.isVisible())
                k.BCancel->click();
        });
        // True means the run was not completed.
        return k.Uruchom();
    }
    // The key goes to the current page, not to the dialog, so that it meets the key preview of
    // TFWizard::eventFilter on its way.
    static void klawisz(KreatorTestowy& k, int key) { QTest::keyClick(k.WizPageControl->currentWidget(), Qt::Key(key)); }
};

TEST_P(Wizard, FinishedRunCommitsEveryPagesWrite)
{
    KreatorTestowy k;
    QString tekstNaKoncu;
    // F12 leads from page 0 to 1, the click to page 2, and the second F12 finishes. Checks that
    // need the open wizard stand in the script; the result is checked after the loop.
    const bool przerwany = uruchom(k, [&] {
        EXPECT_FALSE(k.BPrev->isEnabled());
        EXPECT_EQ(k.BNext->text(), QStringLiteral("Dalej    >>"));
        klawisz(k, Qt::Key_F12);
        EXPECT_TRUE(k.BPrev->isEnabled());
        k.BNext->click();
        tekstNaKoncu = k.BNext->text();
        EXPECT_EQ(Tag(k.BNext), 111);
        // Not visible outside the run before it ends.
        EXPECT_EQ(zapisanych(), 0);
        klawisz(k, Qt::Key_F12);
    });
    EXPECT_FALSE(przerwany);
    EXPECT_EQ(tekstNaKoncu, QStringLiteral("Zakończ"));
    EXPECT_EQ(k.zakonczen, 1);
    // Each page was shown once, which makes three rows; the false is what TabSheetShow passes to
    // PokazanoStrone.
    EXPECT_EQ(k.pokazane, (QList<QPair<int, bool>>{{0, false}, {1, false}, {2, false}}));
    EXPECT_EQ(zapisanych(), 3);
}

TEST_P(Wizard, CancelOrCloseOnAMiddlePageRollsBackTheEarlierPages)
{
    // The three ways out are the button, Esc and closing the window. They must give the same
    // result, so each gets a new wizard with a transaction of its own.
    for (int sposob = 0; sposob < 3; ++sposob) {
        SCOPED_TRACE(sposob);
        KreatorTestowy k;
        const bool przerwany = uruchom(k, [&] {
            // The path is 0, 1, 2 and back to 1, so four pages have been shown and four writes
            // wait in the transaction when the run is cancelled.
            k.BNext->click();
            k.BNext->click();
            k.BPrev->click();
            ASSERT_EQ(k.WizPageControl->currentIndex(), 1);
            if (sposob == 0)
                k.BCancel->click();
            else if (sposob == 1)
                klawisz(k, Qt::Key_Escape);
            else
                k.close();
        });
        EXPECT_TRUE(przerwany);
        EXPECT_EQ(k.result(), mrCancel);
        EXPECT_EQ(k.pokazane.size(), 4);   // the page shown again wrote again
        EXPECT_EQ(zapisanych(), 0);
    }
    // The connection is usable after the rollbacks.
    exec(QStringLiteral("insert into qxt_kreator values (1)"));
    EXPECT_EQ(zapisanych(), 1);
}

TEST_P(Wizard, FinishNeedsEveryStepButTheLast)
{
    KreatorTestowy k;
    // With this off, showing a page marks no step, and the OznaczKrok calls below are the only
    // marks.
    k.oznaczajKroki = false;
    RecordingPresenter komunikaty;
    uruchom(k, [&] {
        k.BNext->click();
        k.OznaczKrok(0);
        k.BNext->click();
        // With three step pictures the check covers steps 0 and 1. Only 0 is marked, so this click
        // brings the message and page 2 stays; once 1 is marked, the same button finishes although
        // 2 is not.
        k.BNext->click();   // step 1 not done
        EXPECT_EQ(k.zakonczen, 0);
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text,
                  QStringLiteral("Nie wykonałeś wszystkich niezbędnych operacji   \nWróć do nich przyciskiem 'Wstecz'."));
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(komunikaty.messages()[0].flags, MB_ICONWARNING | MB_OK);
        EXPECT_EQ(k.WizPageControl->currentIndex(), 2);
        k.OznaczKrok(1);   // the last step (2) needs no flag
        k.BNext->click();
    });
    EXPECT_EQ(k.zakonczen, 1);
    EXPECT_EQ(k.result(), mrOk);
    EXPECT_EQ(zapisanych(), 3);
}

TEST_P(Wizard, StepMarksAndTheHighlightedStep)
{
    KreatorTestowy k;
    uruchom(k, [&] {
        k.BNext->click();
        QList<bool> pogrubione;
        // The caption class is private to wizard.cpp, so captions are found as the labels that are
        // not step pictures. They come in the order they were added, which makes the second one
        // step 1.
        for (QLabel* l : k.PanelLeft->findChildren<QLabel*>())
            if (!dynamic_cast<TObrazekKroku*>(l))
                pogrubione.append(l->font().bold());
        EXPECT_EQ(pogrubione, (QList<bool>{false, true, false}));
        const auto obrazki = k.PanelLeft->findChildren<TObrazekKroku*>();
        ASSERT_EQ(obrazki.size(), 3);
        // QPixmap has no comparison by content, so the pictures are compared as images. Page 1 is
        // current: steps 0 and 1 are marked by now, step 2 is not.
        EXPECT_EQ(obrazki[0]->pixmap().toImage(), k.ImageCheck->pixmap().toImage());
        EXPECT_EQ(obrazki[2]->pixmap().toImage(), k.ImageUncheck->pixmap().toImage());
        EXPECT_TRUE(k.KrokiWykonane.Wykonany(1));
        EXPECT_FALSE(k.KrokiWykonane.Wykonany(2));
        // Shown pages stay enabled, the others stay disabled.
        EXPECT_TRUE(k.strona(0)->isEnabled());
        EXPECT_FALSE(k.strona(2)->isEnabled());
    });
}

// Long step captions show whole on the steps panel, each also in bold as
// its step is the current one.
TEST_P(Wizard, LongStepCaptionsShowWholeAlsoInBold)
{
    KreatorTestowy k;
    // Steps 3 and 4 have no pages; they only add captions too long for one line of the panel.
    k.DodajKrok(3, QStringLiteral("Generowanie nowego planu amortyzacyjnego środka trwałego"));
    k.DodajKrok(4, QStringLiteral("Wprowadzenie środka trwałego do ewidencji środków"));
    uruchom(k, [&] {
        // Step 0 comes last to show that the long captions also fit after the bold has moved away
        // from them.
        for (int krok : {3, 4, 0}) {
            k.WyroznijKrok(krok);
            // A font change only posts a layout request. Delivering it now makes the check measure
            // the new geometry, not the one before the change.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_EQ(NiedopasowanieOkna(&k), QStringList()) << krok;
        }
    });
}

TEST_P(Wizard, SinglePageWizardOffersFinishAtOnce)
{
    KreatorTestowy k(1);
    uruchom(k, [&] {
        // With one page, index 0 is both the first and the last, so a single TabSheetShow call
        // disables BPrev and turns BNext into the finish button.
        EXPECT_EQ(k.BNext->text(), QStringLiteral("Zakończ"));
        EXPECT_FALSE(k.BPrev->isEnabled());
        k.BNext->click();
    });
    EXPECT_EQ(k.zakonczen, 1);
    EXPECT_EQ(zapisanych(), 1);
}

TEST_P(Wizard, FinishThatDoesNotEndLeavesTheWizardOpen)
{
    KreatorTestowy k(1);
    // The finish click then reaches the wizard's Zakoncz, but the dialog is not closed. The run
    // ends through the cancel click in uruchom, hence no rows.
    k.zakonczOk = false;
    bool otwarty = false;
    const bool przerwany = uruchom(k, [&] {
        k.BNext->click();
        // Read inside the script, because the wizard is hidden by the time uruchom returns.
        otwarty = k.isVisible();
    });
    EXPECT_TRUE(otwarty);
    EXPECT_TRUE(przerwany);
    EXPECT_EQ(zapisanych(), 0);
}

TEST_P(Wizard, WrongPageOrderIsReportedAndThePageStays)
{
    struct Bez : KreatorTestowy {
        // No next page is the case in which przejdz reports instead of moving.
        QWidget* NastepnaStrona(QWidget*) override { return nullptr; }
    } k;
    RecordingPresenter komunikaty;
    uruchom(k, [&] {
        k.BNext->click();
        EXPECT_EQ(k.WizPageControl->currentIndex(), 0);
        // Called directly because BPrev is disabled on page 0 and click() on a disabled button
        // does nothing.
        k.BPrevClick();
    });
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Niewłaściwa kolejność zakładek"));
    EXPECT_EQ(komunikaty.messages()[1].text, QStringLiteral("Niewłaściwa kolejność zakładek"));
    for (const auto& m : komunikaty.messages()) {
        EXPECT_EQ(m.caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(m.flags, MB_OKCANCEL);
    }
}

TEST_P(Wizard, ChangingNoticeGetsTheLeftPageAndCannotStopTheMove)
{
    KreatorTestowy k;
    QList<QWidget*> nadawcy;
    // The notice starts from true at each move, even though the previous call left false behind.
    // The senders are the pages being left: page 0 for the step forward, page 1 for the step back.
    k.PrzyZmianieStrony = [&](QWidget* nadawca, bool& pozwol) {
        EXPECT_TRUE(pozwol);
        nadawcy.append(nadawca);
        pozwol = false;
    };
    uruchom(k, [&] {
        k.BNext->click();
        k.BPrev->click();
        EXPECT_EQ(k.WizPageControl->currentIndex(), 0);
    });
    EXPECT_EQ(nadawcy, (QList<QWidget*>{k.strona(0), k.strona(1)}));
}

TEST_P(Wizard, FailingPageIsShownAndTheRunRollsBack)
{
    KreatorTestowy k;
    RecordingPresenter komunikaty;
    // Throws after the tab widget has already switched to page 1, from within the click on BNext.
    k.poPokazaniu = [&](int strona) {
        if (strona == 1)
            throw std::runtime_error("awaria strony");
    };
    const bool przerwany = uruchom(k, [&] {
        k.BNext->click();
        // One message, not two: the wykonaj around TabSheetShow deals with the exception, so the
        // one around BNextClick sees none.
        EXPECT_EQ(komunikaty.messages().size(), 1);
        EXPECT_TRUE(k.isVisible());
    });
    EXPECT_TRUE(przerwany);
    EXPECT_EQ(zapisanych(), 0);
}

// A check deferred to the commit refuses the finished run: the refusal is
// shown, nothing of the run stays, and the session's connection is free.
TEST_P(Wizard, RefusedCommitCountsAsNotCompleted)
{
    exec(QStringLiteral("create table qxt_rodzic (id integer primary key)"));
    exec(QStringLiteral("create table qxt_dziecko (id integer primary key, rodzic integer "
                        "references qxt_rodzic (id) deferrable initially deferred)"));
    KreatorTestowy k(1);
    // No parent row 99 exists. The deferred check lets this insert through, so the wizard closes
    // with OK and the failure comes only from the commit in Uruchom.
    k.przyZakonczeniu = [&] {
        k.Komenda->CommandText = QStringLiteral("insert into qxt_dziecko values (1, 99)");
        // The run shares one command, so parameters of an earlier text must not go with this one.
        k.Komenda->Parameters.clear();
        k.Komenda->Execute();
    };
    RecordingPresenter komunikaty;
    const bool przerwany = uruchom(k, [&] { k.BNext->click(); });
    EXPECT_TRUE(przerwany);
    EXPECT_EQ(komunikaty.messages().size(), 1);
    EXPECT_FALSE(k.Komenda->Connection->Physical().inTransaction());
    EXPECT_FALSE(edit().inTransaction());
    EXPECT_EQ(zapisanych(), 0);
    exec(QStringLiteral("insert into qxt_kreator values (1)"));
    EXPECT_EQ(zapisanych(), 1);
}

TEST_P(Wizard, ReleasesItselfAfterTheRun)
{
    // QPointer turns null when the wizard is destroyed, which is how the test sees the deletion.
    QPointer<KreatorTestowy> k = new KreatorTestowy(1);
    k->ZwolnijPoZakonczeniu = true;
    uruchom(*k, [&] { k->BNext->click(); });
    // deleteLater only posts the deletion, so the wizard outlives Uruchom until the event is
    // delivered below. The row counted at the end shows that the destructor's rollback does not
    // touch a committed run.
    ASSERT_FALSE(k.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(k.isNull());
    EXPECT_EQ(zapisanych(), 1);
}

// A wizard in a child process wrote on two pages and waits; killing it
// leaves nothing.
TEST_P(Wizard, KilledWizardLeavesNothing)
{
    const bool sqlite = GetParam() == Engine::SQLite;
    // This process gives up its data module before the child opens the same database.
    dm.reset();
    if (sqlite)
        testDatabase().close();   // the child is the only program on the file
    QProcess dziecko;
    dziecko.start(QStringLiteral(QX_WIZARD_CHILD), {testDatabase().profileText()});
    ASSERT_TRUE(dziecko.waitForStarted(10000));
    ASSERT_TRUE(dziecko.waitForReadyRead(60000)) << dziecko.readAllStandardError().toStdString();
    // The child reports how many pages have written, so the kill is sure to hit a transaction with
    // work in it.
    EXPECT_EQ(dziecko.readLine().trimmed().toInt(), 2);
    if (!sqlite) {
        EXPECT_EQ(zapisanych(), 0);   // not committed while it runs
    }
    dziecko.kill();
    // The process must be gone before the SQLite file is opened again here.
    dziecko.waitForFinished(10000);
    if (sqlite)
        testDatabase().reopen();
    // The killed run's rows are gone and their keys free.
    edit().exec(QStringLiteral("insert into qxt_kreator values (11)"));
    // A count of two leaves room for these inserts only; a surviving row would raise it or clash
    // on its key.
    edit().exec(QStringLiteral("insert into qxt_kreator values (22)"));
    EXPECT_EQ(zapisanych(), 2);
}

// Runs each test above once per engine that engines() returns, with engineName making the suffix
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Db, Wizard, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test

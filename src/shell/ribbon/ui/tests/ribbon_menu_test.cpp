// SPDX-License-Identifier: GPL-3.0-or-later
// The ribbon over a stand-in classic menu: controls run the menu's actions,
// mirror their state, the special ids, the key bindings and the message bar.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "shell/ribbon/ribbon_menu.h"
#include "../ribbon_widget.h"
#include "test_menu.h"
#include <QLabel>
#include <QAction>
#include <QFrame>
#include <QRegularExpression>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace qx::shell;
using qx::shell::test::MenuProbne;

// GoogleTest builds a new fixture for each test, so the list of run items starts empty. The member
// order matters: the menu is built over the window and the ribbon over both, and destruction goes
// the other way round, so the ribbon is gone before the menu and the window.
struct Wstazka : ::testing::Test {
    QMainWindow okno;
    MenuProbne menu{okno};
    std::unique_ptr<RibbonMenu> ribbon;
    QList<QToolButton*> pokazaneListy;

    // The closing OdswiezStan() matters: after it commands are accepted and the controls mirror
    // the menu, so a test starts in the state that follows a finished context switch.
    void SetUp() override
    {
        ribbon = std::make_unique<RibbonMenu>(okno);
        // The handler just notes the button it is handed and opens nothing itself, so a test can
        // check which list was asked for.
        ribbon->PokazListe = [this](QToolButton* b) { pokazaneListy.append(b); };
        okno.resize(1200, 400);
        okno.show();
        ribbon->OdswiezStan();
    }
    // The ribbon's own controls run their commands once the event is over.
    static void poZdarzeniu() { QCoreApplication::processEvents(); }
    // Finds an item by the object name MenuProbne gave it, searching submenus too. A name that
    // does not exist gives null, and the callers use the result unchecked.
    QAction* akcja(const char* nazwa) { return okno.menuBar()->findChild<QAction*>(QString::fromLatin1(nazwa)); }
    // The ribbon names a button after its command id, so id 6 is looked up as "Polecenie6". An id
    // without a button of its own gives null.
    QToolButton* przycisk(int id)
    {
        return ribbon->Widget()->findChild<QToolButton*>(QStringLiteral("Polecenie%1").arg(id));
    }
};

TEST_F(Wstazka, ControlsRunTheMenuItemsOfTheirIdsOnlyBetweenContextSwitches)
{
    EXPECT_TRUE(okno.menuBar()->isHidden());
    // A click merely queues the command. Without the event processing that follows, the list of
    // run items would not have changed yet.
    przycisk(6)->click();
    poZdarzeniu();
    // Wykonaj() acts at once, without waiting for events. Ids 6 and 18 both lead to "mDaneFirmy",
    // which is why that name is expected twice.
    ribbon->Wykonaj(18);   // the art. 24d notice's id for the same item
    przycisk(145)->click();
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, (QStringList{"mDaneFirmy", "mDaneFirmy", "mImportZapisowZXMLa"}));
    menu.Uruchomione.clear();
    // Between this call and OdswiezStan() a click is dropped, not kept for later: the list ends
    // with one "mDaneFirmy", from the click after the refresh, and not two.
    ribbon->WstrzymajPolecenia();
    przycisk(6)->click();
    poZdarzeniu();
    EXPECT_TRUE(menu.Uruchomione.isEmpty());
    ribbon->OdswiezStan();
    przycisk(6)->click();
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"mDaneFirmy"});
}

TEST_F(Wstazka, HiddenAndDisabledMenuItemsAreMirroredAndGroupsFollow)
{
    akcja("mRenumeracja")->setVisible(false);
    akcja("mWyposazenie")->setEnabled(false);
    // These four items make up what group 8 shows, so once they are hidden the group must
    // disappear as well.
    for (const char* n : {"mImportZapisow", "mImport2", "mImportZapisowZXMLa", "mZaksiegowanieZapisowZXMLa"})
        akcja(n)->setVisible(false);
    ribbon->WstrzymajPolecenia();
    ribbon->OdswiezStan();
    // The state text begins with H for a hidden control. The second letter is left open here,
    // while a visible but disabled control reads "VD" in full.
    EXPECT_TRUE(ribbon->Model().Kontrolka(88)->parametr.startsWith(u'H'));
    // isHidden() tells whether the button itself was hidden. isVisible() would not do, as it is
    // also false for a button whose tab page is not the current one.
    EXPECT_TRUE(przycisk(88)->isHidden());
    EXPECT_FALSE(przycisk(131)->isEnabled());
    EXPECT_EQ(ribbon->Model().Kontrolka(131)->parametr, QStringLiteral("VD"));
    EXPECT_FALSE(ribbon->Model().Grupa(8)->widoczna);
    EXPECT_TRUE(ribbon->Widget()->findChild<QFrame*>(QStringLiteral("Grupa8"))->isHidden());
    // A disabled item runs nothing, silently.
    qx::RecordingPresenter rec;
    // Called directly, because a click on a disabled button would never reach the command. Neither
    // a run nor a message may result, unlike the missing item or handler, which is reported.
    ribbon->Wykonaj(131);
    EXPECT_TRUE(menu.Uruchomione.isEmpty());
    EXPECT_TRUE(rec.messages().isEmpty());
}

TEST_F(Wstazka, AnItemDisabledBetweenSwitchesDisablesItsControlOnceTheEventIsOver)
{
    akcja("mWyposazenie")->setEnabled(false);
    // The control does not follow the item inside setEnabled() but when events are next processed,
    // so both changes need this step before the checks.
    poZdarzeniu();
    EXPECT_FALSE(przycisk(131)->isEnabled());
    EXPECT_EQ(ribbon->Model().Kontrolka(131)->parametr, QStringLiteral("VD"));
    akcja("mWyposazenie")->setEnabled(true);
    poZdarzeniu();
    EXPECT_TRUE(przycisk(131)->isEnabled());
    // During a switch the control waits for the switch's own refresh.
    ribbon->WstrzymajPolecenia();
    akcja("mWyposazenie")->setVisible(false);
    poZdarzeniu();
    EXPECT_FALSE(przycisk(131)->isHidden());
    // The change made during the switch was not lost: the refresh reads the item's state as it is
    // now and hides the button.
    ribbon->OdswiezStan();
    EXPECT_TRUE(przycisk(131)->isHidden());
}

TEST_F(Wstazka, EnteringAFirmOrOwnerRenamesItsTab)
{
    okno.menuBar()->findChild<QMenu*>(QStringLiteral("mOsoba"))->setTitle(QStringLiteral("Jan Kowalski"));
    okno.menuBar()->findChild<QMenu*>(QStringLiteral("mFirma"))->setTitle(QStringLiteral("ABC"));
    // A menu is taken off the bar through its menuAction(). The visibility of the QMenu itself
    // tells only whether it is popped up.
    okno.menuBar()->findChild<QMenu*>(QStringLiteral("mPlace"))->menuAction()->setVisible(false);
    ribbon->OdswiezStan();
    auto* zakladki = ribbon->Widget()->findChild<QTabBar*>();
    // The tab's own caption stays in front with its mnemonic, and the menu's title follows after "
    // : ". Tab 6 takes it from "mOsoba" and tab 1 from "mFirma".
    EXPECT_EQ(zakladki->tabText(6), QStringLiteral("UDZ&IAŁOWIEC : Jan Kowalski"));
    EXPECT_EQ(zakladki->tabText(1), QStringLiteral("F&IRMA : ABC"));
    EXPECT_FALSE(zakladki->isTabVisible(2));
    EXPECT_TRUE(zakladki->isTabVisible(0));
}

TEST_F(Wstazka, DropDownControlsSelectTheirTabAndShowTheirList)
{
    // Each pair is a command id and the tab that must be selected after it runs.
    const std::pair<int, int> przypadki[] = {{24, 6}, {138, 3}, {112, 1}, {104, 1}, {42, 1}};
    for (const auto& [id, zakladka] : przypadki) {
        // Tab 10 is not among the expected tabs, so finding tab 6, 3 or 1 selected afterwards
        // proves that the command chose it.
        ribbon->WybierzZakladke(10);
        pokazaneListy.clear();
        ribbon->Wykonaj(id);
        EXPECT_EQ(ribbon->WybranaZakladka(), zakladka) << id;
        ASSERT_EQ(pokazaneListy.size(), 1) << id;
        // The button its group shows now (large, small or the collapsed
        // group's), in sight when its own tab is the one chosen (42 lives
        // on tab 7).
        auto* w = qobject_cast<RibbonWidget*>(ribbon->Widget());
        EXPECT_EQ(pokazaneListy[0], w->Przycisk(id)) << id;
        EXPECT_NE(pokazaneListy[0]->menu(), nullptr) << id;
        if (ribbon->Model().ZakladkaKontrolki(ribbon->Model().Kontrolka(id)) == zakladka)
            EXPECT_TRUE(pokazaneListy[0]->isVisible()) << id;
    }
    // Showing a list is not a choice from it, so no menu item may have run.
    EXPECT_TRUE(menu.Uruchomione.isEmpty());
}

TEST_F(Wstazka, ChoosingAnOwnerEntersItSelectsTab6AndRemovesItsMenuItem)
{
    // The submenu entries and the ribbon's list are built separately and meet through the tag:
    // Anna is 502 in both, so choosing her in the list runs the entry tagged 502.
    menu.DodajDoPodmenu(QStringLiteral("mUdzialowcyFirmy"), QStringLiteral("Jan"), 501);
    menu.DodajDoPodmenu(QStringLiteral("mUdzialowcyFirmy"), QStringLiteral("Anna"), 502);
    ribbon->ZbudujListeUdzialowcow({{QStringLiteral("Jan"), 501}, {QStringLiteral("Anna"), 502}});
    QMenu* lista = przycisk(112)->menu();
    ASSERT_EQ(lista->actions().size(), 2);
    // The list numbers its entries from 1 and makes the digit the mnemonic, so the second owner
    // reads "&2. Anna".
    EXPECT_EQ(lista->actions()[1]->text(), QStringLiteral("&2. Anna"));
    lista->actions()[1]->trigger();
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"mUdzialowcyFirmy:502"});
    EXPECT_EQ(ribbon->WybranaZakladka(), 6);
    // processEvents() leaves deleteLater() requests pending when no event loop runs, so they are
    // delivered by hand before counting. Of the two entries only Jan's is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu.Podmenu(QStringLiteral("mUdzialowcyFirmy"))->actions().size(), 1);
    // An owner no longer in the submenu runs nothing.
    menu.Uruchomione.clear();
    // The command is put together by hand, with the tag as text, because Anna's entry has just
    // been removed. A tag that matches nothing must be ignored.
    ribbon->WykonajPolecenieWstazki({113, PrzyciskZwykly, QStringLiteral("502")});
    EXPECT_TRUE(menu.Uruchomione.isEmpty());
}

TEST_F(Wstazka, ActivityAndVatRegisterItemsRunTheirSubmenuEntries)
{
    menu.DodajDoPodmenu(QStringLiteral("mInneDzialalnosci"), QStringLiteral("Najem"), 77);
    // A fixed entry after the list, tagged by data() instead of the property.
    QAction* staly = menu.Podmenu(QStringLiteral("mInneDzialalnosci"))->addAction(QStringLiteral("Stały"));
    // This entry has no "Tag" property, so it can be found by the value 78 in data() alone. The
    // parameter "78" has to match it all the same.
    staly->setData(78);
    QObject::connect(staly, &QAction::triggered, staly, [this] { menu.Uruchomione << QStringLiteral("staly"); });
    ribbon->WykonajPolecenieWstazki({23, PrzyciskZwykly, QStringLiteral("78")});
    EXPECT_EQ(menu.Uruchomione, QStringList{"staly"});
    menu.Uruchomione.clear();
    ribbon->ZbudujListeDzialalnosci({{QStringLiteral("Najem"), 77}});
    // The entries get the tags 900, 901 and 902, unlike the 401 to 403 in the list below, so the
    // result shows which of them the command goes by.
    for (int i = 0; i < 3; ++i)
        menu.DodajDoPodmenu(QStringLiteral("mZdefiniowaneRejestryVAT"), QStringLiteral("Rejestr %1").arg(i), 900 + i);
    ribbon->ZbudujListeRejestrowVAT({{"&1. Zakupy", 401}, {"&2. Sprzedaż", 402}, {"&3. Inne", 403}});
    przycisk(24)->menu()->actions()[0]->trigger();
    poZdarzeniu();
    EXPECT_EQ(ribbon->WybranaZakladka(), 1);
    // The parameter is a position counted from 0, not a tag: "2" runs the third entry, tagged 902,
    // and "x" falls back to position 0, tagged 900.
    ribbon->WykonajPolecenieWstazki({87, PrzyciskZwykly, QStringLiteral("2")});
    ribbon->WykonajPolecenieWstazki({87, PrzyciskZwykly, QStringLiteral("x")});   // not a number: 0
    EXPECT_EQ(menu.Uruchomione, (QStringList{"mInneDzialalnosci:77", "mZdefiniowaneRejestryVAT:902",
                                             "mZdefiniowaneRejestryVAT:900"}));
}

TEST_F(Wstazka, HistoryEntriesRunTheItemsTheHistorySet)
{
    // The current position is 2, entry "c", so the list of button 126 starts with position 1,
    // entry "b".
    ribbon->ZbudujListyHistorii({"a", "b", "c"}, 2);
    QAction wstecz(QStringLiteral("b"));
    QObject::connect(&wstecz, &QAction::triggered, &wstecz, [this] { menu.Uruchomione << QStringLiteral("wstecz"); });
    // The source answers for id 45 alone and gives null for any other, so the recorded run also
    // proves which id the entry asked for.
    ribbon->ZrodloPozycji = [&](int id) { return id == 45 ? &wstecz : nullptr; };
    przycisk(126)->menu()->actions()[0]->trigger();   // position 1, the nearest
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"wstecz"});
    // The handler refers to a local action that dies with this test body, while the ribbon lives
    // until the fixture is destroyed. Clearing it leaves no dangling reference.
    ribbon->ZrodloPozycji = {};
}

TEST_F(Wstazka, MissingItemOrHandlerIsReported)
{
    qx::RecordingPresenter rec;
    ribbon->Wykonaj(19);   // no menu item
    // Without a receiver or slot named, this cuts every connection of the item's triggered signal.
    // The item still exists but nothing handles it, which is the second case reported.
    QObject::disconnect(akcja("mBank"), &QAction::triggered, nullptr, nullptr);
    ribbon->Wykonaj(3);
    // Stops the test on a wrong count, as the lines below index both messages.
    ASSERT_EQ(rec.messages().size(), 2);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("menuItems[Control->Id] is null"));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(rec.messages()[0].flags, qx::MB_ICONINFORMATION);
    EXPECT_EQ(rec.messages()[1].text, QStringLiteral("Brak podpiętego zdarzenia"));
}

TEST_F(Wstazka, KeysRunTheirCommandsUntilTakenAwayAndEscEndsNothing)
{
    // The answer is -1 when the key combination has no command. Escape, key code 27, has none
    // until the test binds it further down.
    EXPECT_EQ(ribbon->PolecenieSkrotu(27, 0), -1);
    EXPECT_EQ(ribbon->PolecenieSkrotu(32, ModCtrl), 109);
    okno.activateWindow();
    // Window shortcuts fire only in the active window, so without this wait the key presses could
    // go nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    QTest::keyClick(&okno, Qt::Key_Escape);
    poZdarzeniu();
    QTest::keyClick(&okno, Qt::Key_F8, Qt::ShiftModifier);
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"mPrzesunMiesiac"});
    menu.Uruchomione.clear();
    // 119 with ModShift is the same Shift+F8 pressed above. Once it is removed, the same key press
    // must leave the list empty.
    ribbon->UsunSkrot(119, ModShift);
    QTest::keyClick(&okno, Qt::Key_F8, Qt::ShiftModifier);
    poZdarzeniu();
    EXPECT_TRUE(menu.Uruchomione.isEmpty());
    // Here 32 is the id of the command that ends the program and 27 is the key. In the
    // PolecenieSkrotu() check above, 32 was a key code.
    ribbon->UstawSkrot(32, QStringLiteral("&Koniec pracy z programem"), 27, 0);
    QTest::keyClick(&okno, Qt::Key_Escape);
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"mKoniecPracyZProgramem"});
}

TEST_F(Wstazka, MessageBarButtonRunsItsCommandAndCloses)
{
    ribbon->PokazPasekKomunikatu(QStringLiteral("Nowy wygląd"), QStringLiteral("Zmień <Bold>ustawienia</Bold>"),
                                 6000, 29, QStringLiteral("Konfiguracja"), QStringLiteral("Otwiera konfigurację"));
    EXPECT_TRUE(ribbon->PasekKomunikatuWidoczny());
    // The picture number passed in is written into the bar's text as an Image tag, so 6000 can be
    // checked there without looking at pixels.
    EXPECT_TRUE(ribbon->TekstPaskaKomunikatu().contains(QStringLiteral("<Image Source=\"6000\"/>")));
    auto* pasek = ribbon->Widget()->findChild<QFrame*>(QStringLiteral("PasekKomunikatu"));
    auto* przyciskPaska = pasek->findChild<QPushButton*>();
    EXPECT_EQ(przyciskPaska->toolTip(), QStringLiteral("Otwiera konfigurację"));
    przyciskPaska->click();
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"mKonfiguracjaInterfejs"});
    // The closing button is told apart by its tooltip, so changing that wording means changing it
    // here too.
    for (auto* b : pasek->findChildren<QToolButton*>())
        if (b->toolTip() == QStringLiteral("Zamknij okno"))
            b->click();
    poZdarzeniu();
    EXPECT_FALSE(ribbon->PasekKomunikatuWidoczny());
}

TEST_F(Wstazka, MessageBarShowsTheNoticeMarkupConverted)
{
    ribbon->PokazPasekKomunikatu(QStringLiteral("Art. 24d"),
                                 QStringLiteral("Zapisy do <Run Foreground=\"Red\">wyksięgowania</Run> "
                                                "w <Bold>marcu</Bold>"),
                                 6000, 18, QStringLiteral("Dane firmy"), {});
    auto* pasek = ribbon->Widget()->findChild<QFrame*>(QStringLiteral("PasekKomunikatu"));
    QString tekst;
    // The bar may hold several labels, so the one with the notice is found by a word from it. If
    // the conversion lost that word, the assertion after the loop fails.
    for (auto* l : pasek->findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("wyksięgowania")))
            tekst = l->text();
    ASSERT_FALSE(tekst.isEmpty());
    // "Run" left in the text would mean the tag was not converted, and "&lt;" that it was escaped
    // and would show as plain text. The word inside the Bold tag has to survive.
    EXPECT_FALSE(tekst.contains(QStringLiteral("Run")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("&lt;")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("marcu")));
}

TEST_F(Wstazka, SystemMenuAndRebuildAfterRelogin)
{
    auto* systemowy = ribbon->Widget()->findChild<QToolButton*>(QStringLiteral("PrzyciskSystemowy"));
    ASSERT_NE(systemowy->menu(), nullptr);
    QStringList podpisy;
    for (QAction* a : systemowy->menu()->actions())
        if (!a->isSeparator())
            podpisy << a->text();
    EXPECT_EQ(podpisy.size(), 7);
    EXPECT_EQ(podpisy.last(), QStringLiteral("&Koniec pracy z programem"));
    systemowy->menu()->actions().constFirst()->trigger();
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"mWyborFirmy"});

    // Gives the old ribbon an owner, so that the empty list checked later shows that nothing
    // carries over to the new one.
    ribbon->ZbudujListeUdzialowcow({{QStringLiteral("Jan"), 1}});
    // Released before the next one is made: assigning directly would build the second ribbon while
    // the first still held the window. Releasing it also brings the classic menu bar back.
    ribbon.reset();
    EXPECT_FALSE(okno.menuBar()->isHidden());
    // The second argument starts the ribbon minimised.
    ribbon = std::make_unique<RibbonMenu>(okno, true);
    EXPECT_TRUE(ribbon->Zminimalizowana());
    EXPECT_EQ(okno.findChildren<QToolBar*>().size(), 1);
    EXPECT_TRUE(ribbon->Model().Kontrolka(112)->lista.empty());
    // The pattern leaves out buttons with other names, such as the system one. Adding or removing
    // a control with its own button changes this number.
    EXPECT_EQ(ribbon->Widget()->findChildren<QToolButton*>(QRegularExpression("^Polecenie")).size(), 98);
}

// The minimised ribbon: a click on a tab pops its page open, a command run
// from it leaves it open, a second click on the same tab folds it again; a
// double click still switches the minimising.
TEST_F(Wstazka, AClickOnATabOfTheMinimisedRibbonPopsItsPageOpen)
{
    ribbon->UstawMinimalizacje(true);
    auto* zakladki = ribbon->Widget()->findChild<QTabBar*>(QStringLiteral("ZakladkiWstazki"));
    auto* strony = ribbon->Widget()->findChild<QWidget*>(QStringLiteral("StronyWstazki"));
    ASSERT_TRUE(zakladki && strony);
    EXPECT_FALSE(strony->isVisible());
    int zakladka = -1;
    // Takes the first tab that can be clicked and is not current, since clicking the current one
    // could not show that the tab changes. If there is none, -1 remains and the assertion stops
    // the test.
    for (int t = 0; t < zakladki->count() && zakladka < 0; ++t)
        if (zakladki->isTabVisible(t) && zakladki->isTabEnabled(t) && t != zakladki->currentIndex())
            zakladka = t;
    ASSERT_GE(zakladka, 0);
    QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(zakladka).center());
    EXPECT_TRUE(strony->isVisible());
    EXPECT_EQ(zakladki->currentIndex(), zakladka);
    EXPECT_TRUE(ribbon->Zminimalizowana());
    EXPECT_TRUE(ribbon->StronaRozwinieta());
    QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(zakladka).center());
    EXPECT_FALSE(strony->isVisible());

    QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(zakladka).center());
    ASSERT_TRUE(strony->isVisible());
    // Button 6 sits on tab 1, so that tab is chosen before the click. Changing tabs from code must
    // not fold the open page.
    ribbon->WybierzZakladke(1);
    przycisk(6)->click();
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"mDaneFirmy"});
    EXPECT_TRUE(strony->isVisible());
    EXPECT_TRUE(ribbon->StronaRozwinieta());
    EXPECT_TRUE(ribbon->Zminimalizowana());
    // Tab 1 is already current and its page open, so this single click counts as the second one
    // and folds the page.
    QTest::mouseClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(1).center());
    EXPECT_FALSE(strony->isVisible());

    QTest::mouseDClick(zakladki, Qt::LeftButton, {}, zakladki->tabRect(zakladka).center());
    EXPECT_FALSE(ribbon->Zminimalizowana());
    EXPECT_TRUE(strony->isVisible());
}

// A re-login from the System menu takes the ribbon away, the menu and its
// button with it: the command runs after the menu's handler is over, and a
// command asked for by a ribbon that went meanwhile does not run.
TEST_F(Wstazka, ACommandThatRemovesTheRibbonRunsAfterItsMenuHandler)
{
    // The recording handler is replaced by one that destroys the ribbon, as a re-login does. The
    // item is the first in the System menu.
    QObject::disconnect(akcja("mWyborFirmy"), &QAction::triggered, nullptr, nullptr);
    QObject::connect(akcja("mWyborFirmy"), &QAction::triggered, &okno, [this] {
        menu.Uruchomione << QStringLiteral("przeloguj");
        ribbon.reset();
    });
    auto* systemowy = ribbon->Widget()->findChild<QToolButton*>(QStringLiteral("PrzyciskSystemowy"));
    // A QPointer turns null when its object is deleted, so it can show that the menu outlives its
    // own handler and is gone after the events are processed.
    QPointer<QMenu> menuSystemowe = systemowy->menu();
    menuSystemowe->actions().constFirst()->trigger();
    EXPECT_TRUE(menu.Uruchomione.isEmpty());
    ASSERT_TRUE(menuSystemowe);
    poZdarzeniu();
    EXPECT_EQ(menu.Uruchomione, QStringList{"przeloguj"});
    EXPECT_FALSE(menuSystemowe);
    EXPECT_FALSE(okno.menuBar()->isHidden());
    EXPECT_TRUE(okno.findChildren<QToolBar*>().isEmpty());

    menu.Uruchomione.clear();
    ribbon = std::make_unique<RibbonMenu>(okno);
    ribbon->OdswiezStan();
    // The command is queued and the ribbon destroyed before the queue is processed, so the pending
    // call has to vanish with it.
    ribbon->WykonajPozniej(6);
    ribbon.reset();
    poZdarzeniu();
    EXPECT_TRUE(menu.Uruchomione.isEmpty());
}

// The window may go before the ribbon: its toolbar and keys went with it,
// and the ribbon touches nothing of the window afterwards.
TEST(WstazkaOkna, TheWindowGoingFirstLeavesTheRibbonNothingToFree)
{
    // Both live on the heap because the fixture would destroy them in the other order, the ribbon
    // first.
    auto okno = std::make_unique<QMainWindow>();
    auto ribbon = std::make_unique<RibbonMenu>(*okno);
    // The window deletes its child widgets, the ribbon's toolbar among them. If the ribbon then
    // freed them again, the test would crash rather than fail a check.
    okno.reset();
    ribbon.reset();
    SUCCEED();
}

} // namespace

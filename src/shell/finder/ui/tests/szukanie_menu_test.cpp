// SPDX-License-Identifier: GPL-3.0-or-later
// The finder window over the ribbon and a stand-in menu: typing narrows the
// list, Enter and Alt+key run through the ribbon's dispatch.
#include "shell/finder/szukanie_menu.h"
#include "shell/ribbon/ribbon_menu.h"
#include "test_menu.h"
#include "core/messages/recording_presenter.h"
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace qx::shell;

TEST(OknoWyszukiwarki, TypingNarrowsAndEnterRunsWithTheFirmChosenFirst)
{
    QMainWindow okno;
    qx::shell::test::MenuProbne menu(okno);
    RibbonMenu* ribbon = ZbudujRibbon(okno, false);
    ribbon->OdswiezStan();
    okno.show();
    int usunieto = 0;
    int przebieg = 0;
    // The window is modal: the script types while it is shown.
    const auto skrypt = [&] {
        TFSzukanieMenu& f = OknoWyszukiwarki();
        ++przebieg;
        if (przebieg == 1) {
            QTest::keyClicks(f.edSzukaj, QStringLiteral("kontr-ahenci"));
            EXPECT_EQ(f.edSzukaj->text(), QStringLiteral("kontrahenci"));
            int widoczne = 0;
            for (int i = 0; i < f.FTV->topLevelItemCount(); ++i)
                widoczne += !f.FTV->topLevelItem(i)->isHidden();
            EXPECT_EQ(widoczne, 1);
            QTest::keyClick(f.edSzukaj, Qt::Key_Return);
        } else {
            // The window opens with plain captions; the keys come with the filter.
            QTest::keyClick(f.edSzukaj, Qt::Key_X);
            QTest::keyClick(f.edSzukaj, Qt::Key_Backspace);
            QTest::keyClick(f.edSzukaj, Qt::Key_3, Qt::AltModifier);
        }
        if (f.isVisible()) {
            ADD_FAILURE() << "the finder did not close";
            f.reject();
        }
    };
    QTimer::singleShot(0, &okno, skrypt);
    PokazWyszukiwarkePolecen(&okno, ribbon, [&] { ++usunieto; });
    EXPECT_EQ(menu.Uruchomione, (QStringList{"mWyborFirmy", "mKontrahenci"}));
    EXPECT_EQ(usunieto, 1);
    EXPECT_EQ(ribbon->WybranaZakladka(), 4);
    EXPECT_TRUE(OknoWyszukiwarki().edSzukaj->text().isEmpty());

    // Alt+3 on the full list: the third entry, a firm command, so the firm first.
    menu.Uruchomione.clear();
    QTimer::singleShot(0, &okno, skrypt);
    PokazWyszukiwarkePolecen(&okno, ribbon);
    const auto& w = OknoWyszukiwarki().Wyszukiwarka.Wezly();
    EXPECT_EQ(w[2].pozycja.IdPolecenia, 3);
    EXPECT_EQ(menu.Uruchomione, (QStringList{"mWyborFirmy", "mBank"}));
    UsunRibbon();
}

// A greyed command stays in the list, and Enter on it keeps the finder open
// and says what switches it on.
TEST(OknoWyszukiwarki, EnterOnAGreyedCommandSaysWhyAndRunsNothing)
{
    QMainWindow okno;
    qx::shell::test::MenuProbne menu(okno);
    RibbonMenu* ribbon = ZbudujRibbon(okno, false);
    ribbon->OdswiezStan();
    okno.show();
    QAction* kontrahenci = okno.findChild<QAction*>(QStringLiteral("mKontrahenci"));
    ASSERT_TRUE(kontrahenci);
    kontrahenci->setEnabled(false);
    kontrahenci->setToolTip(QStringLiteral("Włącz to w konfiguracji."));
    qx::RecordingPresenter komunikaty;
    bool otwarta = false;
    QTimer::singleShot(0, &okno, [&] {
        TFSzukanieMenu& f = OknoWyszukiwarki();
        QTest::keyClicks(f.edSzukaj, QStringLiteral("kontrahenci"));
        QTest::keyClick(f.edSzukaj, Qt::Key_Return);
        otwarta = f.isVisible();
        f.reject();
    });
    PokazWyszukiwarkePolecen(&okno, ribbon);
    EXPECT_TRUE(otwarta);
    EXPECT_FALSE(menu.Uruchomione.contains(QStringLiteral("mKontrahenci")));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("Polecenie \"Kontrahenci\" jest teraz niedostępne.\nWłącz to w konfiguracji."));
    UsunRibbon();
}

} // namespace

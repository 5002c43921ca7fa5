// SPDX-License-Identifier: GPL-3.0-or-later
// The menu side plugged into the real main window: the switches drive the
// menus, submenus and toolbars; the menu drives the switches; the close
// goes through the closing question.
#include "shell_fixture.h"

#include "shell/closing/closing.h"
#include "shell/main_window.h"
#include "shell/menu/menu_commands.h"
#include "shell/menu/shell_menu_install.h"
#include "shell/toolbars/toolbars.h"

#include "core/settings/ini_file.h"
#include "core/settings/ini_options.h"
#include "support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "shell/closing/closing_dialog.h"

namespace qx::test {
namespace {

class ShellMenuInstallTest : public ShellContextDbTest {
protected:
    void SetUp() override
    {
        ShellContextDbTest::SetUp();
        kontekst.reset();
        addUser(2000, {1});
        qx::ZainstalujStroneMenuOknaGlownego();
        okno = std::make_unique<TFMain>();
        okno->UstawModulDanych(dm.get());
        UslugiOknaGlownego.RodzajKontekstu.podmien([this] { return okno->RodzajKontekstu(); });
        IniFile ini(dir.filePath(QStringLiteral("pelto.ini")));
        CzytelnicyIni.CzytajUkladPaskow(ini);   // the default layout: every bar shown
    }
    void TearDown() override
    {
        okno.reset();
        TFMain::DomyslneHaki() = {};
        qx::UslugiMenu = {};
        qx::Zamykanie().Kroki = {};
        ShellContextDbTest::TearDown();
    }
    bool barShown(const char* n) const
    {
        return okno->findChild<QToolBar*>(QString::fromLatin1(n))->isVisibleTo(okno.get());
    }
    bool itemShown(const char* n) const { return okno->Pozycja(QString::fromLatin1(n))->isVisible(); }

    QTemporaryDir dir;
    std::unique_ptr<TFMain> okno;
};

TEST_P(ShellMenuInstallTest, SwitchesShowTheMenusAndBarsOfTheContext)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    udzialowiec(7, QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2011, 3, 1), 2);
    okno->show();
    ASSERT_TRUE(okno->ZmienKontekst(2, 0, false));
    EXPECT_TRUE(itemShown("mQXPelto"));
    EXPECT_FALSE(barShown("ToolCompany"));
    EXPECT_FALSE(barShown("ToolPerson"));
    EXPECT_TRUE(barShown("ToolNav"));

    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    EXPECT_TRUE(itemShown("mFirma"));
    EXPECT_TRUE(barShown("ToolCompany"));
    EXPECT_FALSE(barShown("ToolPerson"));
    QStringList tail;
    for (QAction* a : okno->findChild<QMenu*>(QStringLiteral("mUdzialowcyFirmy"))->actions())
        tail << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(tail, (QStringList{QStringLiteral("-"), QStringLiteral("Wybierz..")}));
    if (!ScreenshotFolder().isEmpty()) {
        okno->resize(1024, 700);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        QTest::qWait(50);
        EXPECT_TRUE(SaveScreenshot(*okno, QStringLiteral("main_window_firm.png")));
    }

    ASSERT_TRUE(okno->ZmienKontekst(4, 7, true));
    EXPECT_TRUE(barShown("ToolPerson"));
    EXPECT_FALSE(barShown("ToolCompany"));
    // Settled by lump sum: the lump-sum items and the button bound to them.
    EXPECT_TRUE(itemShown("mObliczenieRyczaltu"));
    EXPECT_FALSE(itemShown("mSkladnikiFormularzaPIT"));
}

TEST_P(ShellMenuInstallTest, TheMenuRunsTheMainWindowsSwitchAndHistory)
{
    firma(5, QStringLiteral("Alfa"), QDate(2011, 10, 1), 1);
    okno->show();
    ASSERT_TRUE(okno->ZmienKontekst(2, 0, false));
    ASSERT_TRUE(okno->ZmienKontekst(8, 5, true));
    okno->Pozycja(QStringLiteral("mWyjscie1"))->trigger();
    EXPECT_EQ(okno->RodzajKontekstu(), 2);
    EXPECT_EQ(okno->Historia().Opisy().size(), 1);
}

TEST_P(ShellMenuInstallTest, ClosingAsksAndNoKeepsTheWindowOpen)
{
    okno->show();
    okno->Polaczono = true;
    QTimer::singleShot(0, okno.get(), [] {
        if (auto* d = dynamic_cast<qx::TFClosing*>(QApplication::activeModalWidget()))
            d->BNo()->click();
    });
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(okno->Zamykanie);
    QTimer::singleShot(0, okno.get(), [] {
        if (auto* d = dynamic_cast<qx::TFClosing*>(QApplication::activeModalWidget()))
            d->BYes()->click();
    });
    EXPECT_TRUE(okno->close());
    EXPECT_TRUE(okno->Zamykanie);
}

INSTANTIATE_TEST_SUITE_P(Db, ShellMenuInstallTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test

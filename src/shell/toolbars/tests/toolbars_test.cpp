// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolbars/toolbars.h"

#include "shell/menu/main_menu.h"

#include "core/settings/ini_file.h"
#include "core/settings/ini_options.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace qx;

// Runs the real menu and toolbars inside a main window that mostly stays unshown, with the layout
// read and written through the CzytelnicyIni hooks that ZainstalujPaskiNarzedzi sets. The tests
// change the settings, the context or a menu action, then look at the resulting button order,
// bound actions and bar areas. The window owns the bars, so its destruction at the end of a test
// also clears the hooks. The last test covers the window list over the MDI area.
class ToolbarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ini.SetFileName(dir.filePath(QStringLiteral("pelto.ini")));
        window.setCentralWidget(new QMdiArea(&window));
        // The menu comes before the bars, whose constructor already looks up the menu's actions to
        // bind the buttons.
        menu = ZainstalujMenuGlowne(&window);
        bars = ZainstalujPaskiNarzedzi(&window, menu);
    }
    // Asks for each button's own visibility flag, so the result does not depend on the bar or the
    // window being on screen.
    QStringList shown(int bar) const
    {
        QStringList n;
        for (int i = 0; i < bars->Uklad.Paski[bar].Przyciski.size(); ++i)
            if (bars->PrzyciskWidoczny(bar, i))
                n << bars->Przycisk(bar, i)->objectName();
        return n;
    }
    QTemporaryDir dir;
    IniFile ini;
    QMainWindow window;
    TMenuGlowne* menu = nullptr;
    TPaskiNarzedzi* bars = nullptr;
};

TEST_F(ToolbarsTest, TheStoredLayoutOrdersHidesAndRoundTripsThroughTheUserSettings)
{
    ini.WriteString(QStringLiteral("Kolory"), QStringLiteral("PasekFirmy"), QStringLiteral("KJAb"));
    ini.WriteString(QStringLiteral("Kolory"), QStringLiteral("PasekNarzedzi"), QStringLiteral("BBCDE"));
    CzytelnicyIni.CzytajUkladPaskow(ini);
    // Reading alone does not show the firm bar; it also needs the context bit that 8 sets.
    bars->UstawKontekst(8);
    // "KJAb" puts indexes 10, 9 and 0 first. The hidden b is skipped, so BRejestry, the first of
    // the appended letters, comes fourth.
    EXPECT_EQ(shown(ToolCompany).mid(0, 4), (QStringList{"BVAT7", "BPrzelewy", "BUstawieniaFirmy", "BRejestry"}));
    EXPECT_EQ(bars->Przycisk(ToolCompany, 0)->defaultAction(), menu->Akcja(QStringLiteral("mVAT7")));
    EXPECT_EQ(window.toolBarArea(bars->Pasek(ToolCompany)), Qt::BottomToolBarArea);
    // isVisibleTo is used because the window is never shown here, and isVisible would be false for
    // both bars.
    EXPECT_FALSE(bars->Pasek(ToolPerson)->isVisibleTo(&window));
    EXPECT_TRUE(bars->Pasek(ToolCompany)->isVisibleTo(&window));
    // A second file proves that the values come from the layout and not from what was put into the
    // first one.
    IniFile out(dir.filePath(QStringLiteral("out.ini")));
    CzytelnicyIni.ZapiszUkladPaskow(out);
    EXPECT_EQ(out.ReadString(QStringLiteral("Kolory"), QStringLiteral("PasekFirmy"), {}), QStringLiteral("KJAbCDEFGHI"));
    EXPECT_EQ(out.ReadString(QStringLiteral("Kolory"), QStringLiteral("PasekNarzedzi"), {}), QStringLiteral("BBCDE"));
}

TEST_F(ToolbarsTest, AButtonWhoseItemIsHiddenIsHiddenToo)
{
    CzytelnicyIni.CzytajUkladPaskow(ini);
    // Changing the action does not by itself reach the button's place on the bar; the test lets
    // UstawKontekst, and further down OdswiezPrzyciski, apply it.
    menu->Akcja(QStringLiteral("mVAT7"))->setVisible(false);
    bars->UstawKontekst(8);
    EXPECT_FALSE(shown(ToolCompany).contains(QStringLiteral("BVAT7")));
    EXPECT_TRUE(shown(ToolCompany).contains(QStringLiteral("BKsiega")));
    menu->Akcja(QStringLiteral("mVAT7"))->setVisible(true);
    bars->OdswiezPrzyciski();
    EXPECT_TRUE(shown(ToolCompany).contains(QStringLiteral("BVAT7")));
}

TEST_F(ToolbarsTest, TheIncomeTaxButtonFollowsTheOwnersSettlement)
{
    CzytelnicyIni.CzytajUkladPaskow(ini);
    // The menu's callback leads to PrzypiszPit5, which changes the button's item and rebinds it at
    // once, with no reading of the layout in between.
    menu->PoZmianieMenuOsoby(2);
    EXPECT_EQ(bars->Przycisk(ToolPerson, bars->Uklad.PozycjaPit5)->defaultAction(),
              menu->Akcja(QStringLiteral("mObliczenieRyczaltu")));
    menu->PoZmianieMenuOsoby(1);
    EXPECT_EQ(bars->Przycisk(ToolPerson, bars->Uklad.PozycjaPit5)->defaultAction(),
              menu->Akcja(QStringLiteral("mZaliczkaNaPodatekDochodowy")));
}

TEST_F(ToolbarsTest, InRibbonModeTheLayoutChangesNothing)
{
    bars->TrybWstazki = true;
    // The call returns before it stores the side, so both the remembered panel and the bar's real
    // area stay at the top.
    bars->UlozPaskiNarzedzi(PolozeniePanelu::Prawo);
    EXPECT_EQ(bars->Uklad.Panel, PolozeniePanelu::Gora);
    EXPECT_EQ(window.toolBarArea(bars->Pasek(ToolNav)), Qt::TopToolBarArea);
}

TEST_F(ToolbarsTest, TheWindowListShowsTheChildrenAndAClickBringsOneForward)
{
    // The cast holds because SetUp made a QMdiArea the central widget.
    auto* mdi = static_cast<QMdiArea*>(window.centralWidget());
    TListaOkien lista(&window, mdi);
    window.show();
    QMdiSubWindow* a = mdi->addSubWindow(new QWidget);
    a->setWindowTitle(QStringLiteral("Kontrahenci"));
    a->show();
    QMdiSubWindow* b = mdi->addSubWindow(new QWidget);
    b->setWindowTitle(QStringLiteral("Banki"));
    b->show();
    lista.Odswiez();
    // Stops the test here if a row is missing, since item(1) would then be null.
    ASSERT_EQ(lista.Lista()->count(), 2);
    EXPECT_EQ(lista.Lista()->item(1)->text(), QStringLiteral("Banki"));
    // Row 0 is the child added first, while the other one was shown last, so the click has to move
    // the activation back.
    lista.WindowListClick(0);
    EXPECT_EQ(mdi->activeSubWindow(), a);
}

} // namespace

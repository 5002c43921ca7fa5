// SPDX-License-Identifier: GPL-3.0-or-later
// The info panel's empty tabs and the form growing when it is shown.
#include "framework/forms/formatka.h"
#include "framework/forms/info_panel.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Checks the info panel on its own and then inside a form. Alone, it has three titled tabs whose
// scroll areas hold no widget yet. In a form it starts hidden, and the info button shows it under
// the client area while the window grows.
TEST(InfoPanel, ThreeEmptyTabs)
{
    TFrInfoPanel panel;
    ASSERT_EQ(panel.PageCInfo->count(), 3);
    EXPECT_EQ(panel.PageCInfo->tabText(0), QStringLiteral("Informacje"));
    EXPECT_EQ(panel.PageCInfo->tabText(1), QStringLiteral("Ostrzeżenia"));
    EXPECT_EQ(panel.PageCInfo->tabText(2), QStringLiteral("Błędy"));
    for (QScrollArea* s : {panel.ScrollInfos, panel.ScrollWarnings, panel.ScrollErrors}) {
        EXPECT_EQ(s->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(s->widget(), nullptr);
    }
}

TEST(InfoPanel, InfoButtonShowsItBelowTheContentAndMakesTheFormTaller)
{
    TFFormatka okno;
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_TRUE(okno.FrInfoPanel->isHidden());
    const int przed = okno.height();
    okno.BInfoButtonClick();
    // The new height is compared only after the pending layout and resize events have run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(okno.FrInfoPanel->isVisible());
    EXPECT_GT(okno.height(), przed);
    EXPECT_GE(okno.FrInfoPanel->y(), okno.Klient->y() + okno.Klient->height());
    // A second click does not toggle: the panel stays open.
    okno.BInfoButtonClick();
    EXPECT_TRUE(okno.FrInfoPanel->isVisible());
}

} // namespace
} // namespace qx

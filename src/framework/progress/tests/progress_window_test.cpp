// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/progress/progress_window.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(ProgressWindow, ModesSizeTheWindowAndTheBarFollowsTheSteps)
{
    qx::TFProgress okno;
    EXPECT_EQ(qx::FProgress, &okno);
    {
        qx::TProgressWindow p(false, QStringLiteral("Eksport"), 2);
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(okno.height(), 50);
        EXPECT_FALSE(okno.P1()->isVisible());
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Eksport"));
        p.Krok();
        EXPECT_EQ(okno.ProgressBar()->value(), 1);
        EXPECT_EQ(okno.ProgressBar()->maximum(), 2);
    }
    EXPECT_FALSE(okno.isVisible());
    okno.PokazZOpisem(QStringLiteral("Dwie linie"), 3, 1);
    EXPECT_EQ(okno.height(), 104);
    EXPECT_TRUE(okno.P2()->isVisible());
    okno.KrokZOpisem(QStringLiteral("krok 1"));
    EXPECT_EQ(okno.P2()->text(), QStringLiteral("krok 1"));
    okno.Ukryj();
    EXPECT_FALSE(okno.isVisible());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/progress/progress.h"

#include <gtest/gtest.h>
#include <stdexcept>

using qx::Postep;
using qx::TProgressWindow;

namespace {

// Checks the progress state through Postep().Stan() with no view attached, and the window
// placement as plain arithmetic. The display is shared by the whole process, so the fixture hides
// it after each test; texts and numbers stay, and each test shows the display anew before checking
// it.
class ProgressTest : public ::testing::Test {
protected:
    void TearDown() override { Postep().Ukryj(); }
};

TEST_F(ProgressTest, ScopedWindowWithNoStepsShowsSmallAndNeverSteps)
{
    {
        TProgressWindow okno(false, QStringLiteral("Trwa eksport. Proszę czekać ..."), 0);
        EXPECT_TRUE(Postep().Stan().Widoczny);
        EXPECT_FALSE(Postep().Stan().ZOpisem);
        EXPECT_EQ(Postep().Stan().Tytul, QStringLiteral("Trwa eksport. Proszę czekać ..."));
        EXPECT_EQ(Postep().Stan().Maksimum, 0);
        // Position 0 already equals the maximum 0, so the step is refused.
        okno.Krok();
        EXPECT_EQ(Postep().Stan().Pozycja, 0);
    }
    EXPECT_FALSE(Postep().Stan().Widoczny);
}

TEST_F(ProgressTest, StepsWithTextStopAtTheMaximumKeepingTheLastText)
{
    Postep().PokazZOpisem(QStringLiteral("Liczenie"), 3, 1);
    EXPECT_TRUE(Postep().Stan().ZOpisem);
    // Four steps against a maximum of 3: the fourth is refused together with its text, which
    // leaves "c".
    for (const char* t : {"a", "b", "c", "d"})
        Postep().KrokZOpisem(QString::fromLatin1(t));
    EXPECT_EQ(Postep().Stan().Opis2, QStringLiteral("c"));
    EXPECT_EQ(Postep().Stan().Pozycja, 3);
}

TEST_F(ProgressTest, ASecondShowTakesTheDisplayOver)
{
    Postep().PokazZOpisem(QStringLiteral("Pierwszy"), 5, 1);
    Postep().Krok();
    Postep().Krok();
    Postep().Pokaz(QStringLiteral("Drugi"), 10, 2);
    EXPECT_EQ(Postep().Stan().Tytul, QStringLiteral("Drugi"));
    EXPECT_EQ(Postep().Stan().Pozycja, 0);
    EXPECT_FALSE(Postep().Stan().ZOpisem);
    // The step size comes from the second showing, hence 0 to 2.
    Postep().Krok();
    EXPECT_EQ(Postep().Stan().Pozycja, 2);
}

TEST_F(ProgressTest, AnExceptionLeavingTheBlockStillHidesTheWindow)
{
    try {
        TProgressWindow okno(true, QStringLiteral("Import"), 4);
        okno.Krok();
        throw std::runtime_error("awaria");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(Postep().Stan().Widoczny);
}

TEST(ProgressPlacement, CentredAcrossUpperThirdDownNeverNegative)
{
    // (1000 - 366) / 2 = 317 and (900 - 104) / 3 = 265, rounded down.
    EXPECT_EQ(qx::PolozenieOknaPostepu({1000, 900}, {366, 104}), QPoint(317, 265));
    // The window is larger than the desktop both ways, so both differences are negative and become
    // 0.
    EXPECT_EQ(qx::PolozenieOknaPostepu({300, 40}, {366, 104}), QPoint(0, 0));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The done flags of a wizard's steps: which steps "Zakończ" needs.
#include "framework/wizard/wizard_run.h"
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(WizardSteps, FinishNeedsEveryStepButTheLast)
{
    struct Przypadek {
        int obrazkow;
        QList<int> wykonane;
        bool gotowe;
    };
    const Przypadek przypadki[] = {
        {0, {}, true},
        {1, {}, true},
        {2, {}, false},
        {2, {0}, true},
        {3, {0, 2}, false},
        {3, {0, 1}, true},
        {100, {}, false},
    };
    for (const auto& p : przypadki) {
        KrokiKreatora k;
        for (int s : p.wykonane)
            k.Oznacz(s);
        EXPECT_EQ(k.WszystkieWykonane(p.obrazkow), p.gotowe) << p.obrazkow;
    }
}

TEST(WizardSteps, FlagsCoverSteps0To99Only)
{
    KrokiKreatora k;
    for (int s = 0; s < 99; ++s)
        k.Oznacz(s);
    EXPECT_TRUE(k.WszystkieWykonane(100));
    EXPECT_FALSE(k.Wykonany(99));
    k.Oznacz(100);
    k.Oznacz(-1);
    EXPECT_FALSE(k.Wykonany(100));
    EXPECT_FALSE(k.Wykonany(-1));
}

} // namespace
} // namespace qx

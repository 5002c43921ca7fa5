// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/pick_list_items.h"
#include <gtest/gtest.h>

TEST(PickList, IdentityDocumentsInTheirOrderAndNothingForAnotherKind)
{
    EXPECT_EQ(qx::dictionaries::PozycjeListyWyboru(1001),
              (QStringList{QStringLiteral("Dowód osobisty"), QStringLiteral("Paszport"), QStringLiteral("Paszport polski"),
                           QStringLiteral("Karta stałego pobytu")}));
    EXPECT_TRUE(qx::dictionaries::PozycjeListyWyboru(1000).isEmpty());
}

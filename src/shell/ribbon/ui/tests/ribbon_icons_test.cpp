// SPDX-License-Identifier: GPL-3.0-or-later
// The ribbon's pictures from the desktop's icon theme: a row for every image
// index the ribbon names, and with the theme installed an icon for each.
#include "shell/ribbon/ribbon_icons.h"
#include "shell/ribbon/ribbon_tables.h"
#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace qx::shell;

QSet<int> numeryWstazki()
{
    QSet<int> numery{6000};   // the start-up notice's message bar
    for (const OpisKontrolki& k : KontrolkiWstazki())
        if (k.ikona > 0)
            numery.insert(k.ikona);
    for (const OpisPozycjiSystemowej& p : MenuSystemowe())
        if (p.ikona > 0)
            numery.insert(p.ikona);
    return numery;
}

TEST(IkonyWstazki, EveryImageIndexOfTheRibbonHasItsRowOnce)
{
    const QList<int> wiersze = NumeryIkonMotywu();
    EXPECT_EQ(QSet<int>(wiersze.begin(), wiersze.end()).size(), wiersze.size());
    for (int n : numeryWstazki())
        EXPECT_TRUE(wiersze.contains(n)) << n;
    // The book control takes its menu item's picture for each kind of records.
    for (int n : {2, 3, 20})
        EXPECT_TRUE(wiersze.contains(n)) << n;
    EXPECT_TRUE(IkonaZMotywu(99999).isNull());
}

TEST(IkonyWstazki, WithTheThemeInstalledEveryRowFindsAnIcon)
{
    if (!QDir(QStringLiteral("/usr/share/icons/breeze")).exists())
        GTEST_SKIP() << "the icon theme of scripts/deps.sh is not installed";
    for (int n : NumeryIkonMotywu())
        EXPECT_FALSE(IkonaZMotywu(n).isNull()) << n;
}

} // namespace

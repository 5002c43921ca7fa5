// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu/context_submenus.h"
#include "shell/menu/menu_items.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using qx::TPozycjaMenu;

TEST(MenuItems, NamesAreUniqueAndEveryParentComesFirstAsAMenu)
{
    QSet<QString> menus;
    QSet<QString> names;
    for (const TPozycjaMenu& p : qx::PozycjeMenu()) {
        EXPECT_FALSE(names.contains(p.NazwaQ())) << p.Nazwa;
        names.insert(p.NazwaQ());
        if (p.Rodzic[0] != '\0')
            EXPECT_TRUE(menus.contains(p.RodzicQ())) << p.Nazwa << " under " << p.Rodzic;
        if (p.RodzajPozycji == TPozycjaMenu::Menu)
            menus.insert(p.NazwaQ());
        if (p.RodzajPozycji == TPozycjaMenu::Pozycja)
            EXPECT_TRUE(p.Obsluga || p.Lista > 0) << p.Nazwa << " has nothing to run";
    }
}

TEST(MenuItems, TheCommandTableNamesItemsOfTheMenu)
{
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c : {Case{1, "mArchiwizacjaDanych"}, Case{6, "mDaneFirmy"}, Case{18, "mDaneFirmy"},
                          Case{36, "mZapisy"}, Case{43, "mNotyKorygujce"}, Case{65, "mObliczenieRyczaltu"},
                          Case{104, "mSzczegolyDeklaracjiFirmy"}, Case{120, "mVAT7Szczegoly"},
                          Case{138, "mZdefiniowaneRejestryVAT"}, Case{146, "mZaksiegowanieZapisowZXMLa"}})
        EXPECT_EQ(qx::shell::NazwaPozycjiMenu(c.id), QLatin1String(c.name)) << c.id;
    for (int id : {0, 19, 23, 44, 64, 87, 113})
        EXPECT_TRUE(qx::shell::NazwaPozycjiMenu(id).isEmpty()) << id;
    // The entry keeps its first id; an item under two ids keeps the lower.
    EXPECT_EQ(qx::ZnajdzPozycjeMenu(QStringLiteral("mDaneFirmy"))->IdPolecenia, 6);
    EXPECT_EQ(qx::ZnajdzPozycjeMenu(QStringLiteral("mVAT7Szczegoly"))->IdPolecenia, 105);
}

TEST(MenuItems, PicturesShortcutsAndSharedHandlersAsTheMenuGivesThem)
{
    auto p = [](const char* n) { return qx::ZnajdzPozycjeMenu(QString::fromLatin1(n)); };
    EXPECT_EQ(p("mZapisy")->Obrazek, 3);
    EXPECT_EQ(p("mTarnelORTUS")->Obrazek, 26);
    EXPECT_EQ(p("mBank")->Obrazek, -1);
    EXPECT_STREQ(p("Aktualnymiesic2")->Skrot, "Shift+F8");
    EXPECT_STREQ(p("mDoPrzodu3")->Skrot, "Shift+F12");
    EXPECT_STREQ(p("Przesumiesic1")->Skrot, "");
    EXPECT_EQ(p("mDeklaracjaB2")->Handler(), QStringLiteral("mDeklaracjeUdzialowcaClick"));
    EXPECT_EQ(p("mDoPrzodu2")->Handler(), QStringLiteral("mDoPrzodu1Click"));
    EXPECT_EQ(p("mZapisy")->Handler(), QStringLiteral("mZapisyClick"));
    EXPECT_EQ(p("mFirmyJednoosobowe")->TytulQ(),
              QStringLiteral("Konfiguracja: wiele działalności na jednej deklaracji VAT"));
}

// "Remanenty" of the firm menu opens the inventories' list.
TEST(MenuItems, TheFirmMenuOpensTheInventories)
{
    const TPozycjaMenu* p = qx::ZnajdzPozycjeMenu(QStringLiteral("mRemanenty"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->TytulQ(), QStringLiteral("Remanenty"));
    EXPECT_EQ(p->RodzicQ(), QStringLiteral("mFirma"));
    EXPECT_EQ(p->Lista, 9);
}

// A plain test: the database programs' engine filters would never run it.
TEST(RegisterAccelerators, OneToNineThenLetters)
{
    QString all;
    for (int i = 0; i < 12; ++i)
        all += qx::AkceleratorRejestru(i);
    EXPECT_EQ(all, QStringLiteral("123456789ABC"));
}

} // namespace

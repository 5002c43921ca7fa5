// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolbars/toolbar_layout.h"

#include "core/settings/ini_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qx;

class ToolbarLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini.SetFileName(dir.filePath(QStringLiteral("pelto.ini")));
    }
    void set(const char* key, const char* value)
    {
        ini.WriteString(QStringLiteral("Kolory"), QString::fromLatin1(key), QString::fromLatin1(value));
    }
    // The "?" default tells a key that was never written from one stored with a value.
    QString stored(const char* key)
    {
        return ini.ReadString(QStringLiteral("Kolory"), QString::fromLatin1(key), QStringLiteral("?"));
    }
    // Lists the bar in display order, with "-" after a button that the user hid, so one comparison
    // covers both order and hiding.
    QStringList names(int bar) const
    {
        QStringList n;
        for (const auto& b : layout.Paski[bar].Przyciski)
            n << b.Nazwa + (b.UkrytyPrzezUzytkownika() ? QStringLiteral("-") : QString());
        return n;
    }
    QTemporaryDir dir;
    IniFile ini;
    TUkladPaskow layout;
};

// PasekZawsze is written as "AB" although its default is only "A", because Zapisz builds the text
// from the buttons and not from the default.
TEST_F(ToolbarLayoutTest, MissingKeysGiveThePanelOnTopWithEveryBarAndButtonInDesignOrder)
{
    layout.Wczytaj(ini);
    EXPECT_EQ(layout.Panel, PolozeniePanelu::Gora);
    EXPECT_TRUE(layout.PanelWidoczny());
    EXPECT_EQ(layout.TekstPrzyciskow(ToolCompany), QStringLiteral("ABCDEFGHIJK"));
    layout.Zapisz(ini);
    EXPECT_EQ(stored("PasekNarzedzi"), QStringLiteral("ABCDE"));
    EXPECT_EQ(stored("PasekNawigacji"), QStringLiteral("ABCD"));
    EXPECT_EQ(stored("PasekUdzialowca"), QStringLiteral("AB"));
    EXPECT_EQ(stored("PasekZawsze"), QStringLiteral("AB"));
}

TEST_F(ToolbarLayoutTest, ACompanyBarValueRearrangesHidesAndRoundTrips)
{
    set("PasekFirmy", "KJAb");
    layout.Wczytaj(ini);
    // K, J and A are design indexes 10, 9 and 0, and the lower-case b hides index 1. The letters
    // not named, C to I, follow in design order and are shown.
    EXPECT_EQ(names(ToolCompany),
              (QStringList{"BVAT7", "BPrzelewy", "BUstawieniaFirmy", "BKsiega-", "BRejestry", "BZdarzenia",
                           "BKontrahenci", "BKlasyfikacje", "BSamochody", "BDowody", "BSrodkiTrwale"}));
    EXPECT_EQ(layout.PozycjaKsiegi, 3);
    EXPECT_EQ(layout.PozycjaVAT7, 0);
    EXPECT_EQ(layout.PozycjaRejestrow, 4);
    EXPECT_EQ(layout.Paski[ToolCompany].Przyciski[0].Pozycja, QStringLiteral("mVAT7"));
    layout.Zapisz(ini);
    EXPECT_EQ(stored("PasekFirmy"), QStringLiteral("KJAbCDEFGHI"));
    // Reading again works on the rearranged bar and gives the same layout.
    layout.Wczytaj(ini);
    EXPECT_EQ(layout.TekstPrzyciskow(ToolCompany), QStringLiteral("KJAbCDEFGHI"));
    EXPECT_EQ(layout.PozycjaKsiegi, 3);
}

// Z is no letter of this bar, "AAB" names a button twice, and in "abcdefghijkA" the last A repeats
// the first a, since case does not count. One bad letter discards the whole value.
TEST_F(ToolbarLayoutTest, InvalidButtonValuesFallBackToTheDefault)
{
    for (const char* value : {"ABZ", "AAB", "abcdefghijkA"}) {
        TUkladPaskow l;
        set("PasekFirmy", value);
        l.Wczytaj(ini);
        EXPECT_EQ(l.TekstPrzyciskow(ToolCompany), QStringLiteral("ABCDEFGHIJK")) << value;
    }
}

TEST_F(ToolbarLayoutTest, PanelLetterAndBarCase)
{
    struct Case {
        const char* value;
        PolozeniePanelu panel;
        bool panelShown;
        const char* written;
    };
    for (const Case& c : {Case{"Cbcde", PolozeniePanelu::Lewo, false, "Cbcde"},
                          Case{"DBcDe", PolozeniePanelu::Prawo, true, "DBcDe"},
                          Case{"BBCDE", PolozeniePanelu::Dol, true, "BBCDE"},
                          Case{"Zbcde", PolozeniePanelu::Gora, false, "Abcde"},
                          Case{"Ab", PolozeniePanelu::Gora, true, "ABCDE"}}) {
        // A new layout for each case matters for "Zbcde": an unknown panel letter keeps the side
        // already set, which here is the initial Gora. "Ab" is shorter than five letters and is
        // replaced as a whole by "ABCDE".
        TUkladPaskow l;
        set("PasekNarzedzi", c.value);
        l.Wczytaj(ini);
        EXPECT_EQ(l.Panel, c.panel) << c.value;
        EXPECT_EQ(l.PanelWidoczny(), c.panelShown) << c.value;
        EXPECT_EQ(l.TekstPaskow(), QString::fromLatin1(c.written)) << c.value;
    }
}

TEST_F(ToolbarLayoutTest, NavigationOrderMovesTheRememberedBackAndForwardButtons)
{
    set("PasekNawigacji", "BA");
    // "BA" is completed to "BACD", so the two remembered positions swap while the other buttons
    // stay in place.
    layout.Wczytaj(ini);
    EXPECT_EQ(names(ToolNav), (QStringList{"BForward", "BBack", "BUdzialowiec", "BFirma"}));
    EXPECT_EQ(layout.PozycjaWstecz, 1);
    EXPECT_EQ(layout.PozycjaDoPrzodu, 0);
    EXPECT_EQ(layout.Paski[ToolNav].Przyciski[0].Pozycja, QStringLiteral("mDoPrzodu1"));
}

TEST_F(ToolbarLayoutTest, ContextBitsDecideWhichBarsShow)
{
    layout.Wczytaj(ini);
    // Reading has set bit 1 on the four bars. Context 8 adds bit 0 to the firm bar, giving 3, and
    // leaves the person bar at 2.
    layout.UstawKontekst(8);
    EXPECT_EQ(layout.Paski[ToolCompany].Tag, 3);
    EXPECT_EQ(layout.Paski[ToolPerson].Tag, 2);
    EXPECT_TRUE(layout.Paski[ToolNav].Widoczny());
    EXPECT_TRUE(layout.Paski[ToolAlways].Widoczny());
    layout.UstawKontekst(4);
    EXPECT_FALSE(layout.Paski[ToolCompany].Widoczny());
    EXPECT_TRUE(layout.Paski[ToolPerson].Widoczny());
    // Context 2 is neither 4 nor 8, so neither the person bar nor the firm bar is shown.
    layout.UstawKontekst(2);
    EXPECT_FALSE(layout.Paski[ToolPerson].Widoczny());
}

TEST_F(ToolbarLayoutTest, AButtonFollowsItsItemUnlessItIsANavigationButton)
{
    layout.Wczytaj(ini);
    // Returns true for a usable item, so mVAT7 and mWstecz are the two reported as unavailable.
    auto hidden = [](const QString& item) { return item != QLatin1String("mVAT7") && item != QLatin1String("mWstecz"); };
    EXPECT_FALSE(layout.PrzyciskWidoczny(ToolCompany, layout.PozycjaVAT7, hidden));
    EXPECT_TRUE(layout.PrzyciskWidoczny(ToolCompany, layout.PozycjaKsiegi, hidden));
    // The back button stays although its item is unavailable, because design indexes 0 to 2 of the
    // navigation bar do not ask for the item's state.
    EXPECT_TRUE(layout.PrzyciskWidoczny(ToolNav, layout.PozycjaWstecz, hidden));
    EXPECT_TRUE(layout.PrzyciskWidoczny(ToolAlways, 1, hidden));   // the news button has no item
    set("PasekFirmy", "AbCDEFGHIJK");
    layout.Wczytaj(ini);
    // The item mZapisy is still available, but the lower-case b gives the button Tag 1001, and the
    // user's choice wins.
    EXPECT_FALSE(layout.PrzyciskWidoczny(ToolCompany, layout.PozycjaKsiegi, hidden));
}

TEST(ToolbarPattern, TilesAcrossTheBar)
{
    // The last tile starts at 90 and runs past the bar's width of 100. A start at 120 would lie
    // outside and is left out.
    EXPECT_EQ(PozycjeWzorku(100, 30), (QList<int>{0, 30, 60, 90}));
    EXPECT_TRUE(PozycjeWzorku(100, 0).isEmpty());
}

} // namespace

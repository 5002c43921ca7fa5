// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qx {
namespace {

class Hooks : public ::testing::Test {
protected:
    void SetUp() override { WyczyscNiewypelnioneHaki(); }
    void TearDown() override { WyczyscNiewypelnioneHaki(); }
};

TEST_F(Hooks, ListRunsItsEntriesByOrderAndEqualOrdersAsAdded)
{
    TListaHakow<QStringList&> lista("Test.Lista", "test");
    const auto wpis = [](const char* n) { return [n](QStringList& l) { l << QString::fromLatin1(n); }; };
    lista.dodaj(QStringLiteral("c"), 30, wpis("c"));
    lista.dodaj(QStringLiteral("a"), 10, wpis("a"));
    lista.dodaj(QStringLiteral("b1"), 20, wpis("b1"));
    lista.dodaj(QStringLiteral("b2"), 20, wpis("b2"));
    QStringList przebieg;
    lista(przebieg);
    EXPECT_EQ(przebieg, (QStringList{"a", "b1", "b2", "c"}));
    EXPECT_EQ(lista.nazwy(), przebieg);
    EXPECT_TRUE(NiewypelnioneHaki().isEmpty());
}

TEST_F(Hooks, ReAddingANameReplacesItsEntry)
{
    TListaHakow<QStringList&> lista("Test.Lista", "test");
    lista.dodaj(QStringLiteral("a"), 10, [](QStringList& l) { l << "a"; });
    lista.dodaj(QStringLiteral("b"), 20, [](QStringList& l) { l << "b"; });
    // The same registration again, and one that moves its entry first.
    lista.dodaj(QStringLiteral("b"), 20, [](QStringList& l) { l << "b"; });
    lista.dodaj(QStringLiteral("a"), 30, [](QStringList& l) { l << "a2"; });
    QStringList przebieg;
    lista(przebieg);
    EXPECT_EQ(przebieg, (QStringList{"b", "a2"}));
}

TEST_F(Hooks, EmptyListIsSkippedAndRecorded)
{
    TListaHakow<> lista("Test.PustaLista", "test");
    RecordingPresenter rec;
    lista();
    EXPECT_TRUE(rec.messages().isEmpty());
    EXPECT_EQ(NiewypelnioneHaki(), QStringList{"Test.PustaLista"});
}

TEST_F(Hooks, UnfilledCallTellsTheUserAndIsRecordedOnce)
{
    THak<int(int)> hak("Test.Wynik", "test");
    RecordingPresenter rec;
    EXPECT_EQ(hak.wywolaj(5), 0);
    EXPECT_EQ(hak.wywolaj(6), 0);
    ASSERT_EQ(rec.messages().size(), 2);
    EXPECT_EQ(rec.messages()[0].text, NiedostepnaFunkcja);
    EXPECT_EQ(rec.messages()[0].text, QStringLiteral("Ta funkcja nie jest jeszcze dostępna."));
    EXPECT_EQ(rec.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(rec.messages()[0].flags, MB_ICONINFORMATION);
    EXPECT_EQ(NiewypelnioneHaki(), QStringList{"Test.Wynik"});
}

TEST_F(Hooks, UnfilledStepIsSkippedSilentlyButRecorded)
{
    THak<bool()> krok("Test.Krok", "test");
    THak<void()> drugi("Test.AKrok", "test");
    RecordingPresenter rec;
    EXPECT_FALSE(krok.wywolajLubPomin());
    EXPECT_TRUE(krok.wywolajLub(true));
    EXPECT_FALSE(krok.dostepny());
    drugi.wywolajLubPomin();
    EXPECT_TRUE(rec.messages().isEmpty());
    EXPECT_EQ(NiewypelnioneHaki(), (QStringList{"Test.AKrok", "Test.Krok"}));
}

TEST_F(Hooks, FilledHookRunsAndRecordsNothing)
{
    THak<int(int)> hak("Test.Wynik", "test");
    hak.wypelnij(QStringLiteral("vat"), [](int n) { return n * 2; });
    RecordingPresenter rec;
    EXPECT_EQ(hak.wywolaj(5), 10);
    EXPECT_EQ(hak.wywolajLubPomin(6), 12);
    EXPECT_TRUE(hak.dostepny());
    EXPECT_TRUE(rec.messages().isEmpty());
    EXPECT_TRUE(NiewypelnioneHaki().isEmpty());
}

TEST_F(Hooks, SingleHookFilledBySecondOwnerIsRefusedButOwnerMayRepeat)
{
    THak<int()> hak("Test.Jeden", "test");
    hak.wypelnij(QStringLiteral("vat"), [] { return 1; });
    hak.wypelnij(QStringLiteral("vat"), [] { return 2; });
    EXPECT_EQ(hak.wywolaj(), 2);
    EXPECT_THROW(hak.wypelnij(QStringLiteral("ksiega"), [] { return 3; }), std::logic_error);
    EXPECT_EQ(hak.wywolaj(), 2);
}

TEST_F(Hooks, StandInReplacesAndGivesBackTheOwnersFunction)
{
    THak<int()> hak("Test.Jeden", "test");
    hak.wypelnij(QStringLiteral("vat"), [] { return 1; });
    const auto wlasciwa = hak.podmien([] { return 7; });
    EXPECT_EQ(hak.wywolaj(), 7);
    ASSERT_TRUE(wlasciwa);
    EXPECT_EQ(wlasciwa(), 1);
    // The stand-in takes no ownership: the owner still may re-register.
    hak.wypelnij(QStringLiteral("vat"), [] { return 4; });
    EXPECT_EQ(hak.wywolaj(), 4);
}

// The registry's entries of this test's own hooks (the program's libraries
// linked in list theirs too).
QList<OpisHaka> testowe()
{
    QList<OpisHaka> h;
    for (const OpisHaka& o : ZadeklarowaneHaki())
        if (o.nazwa.startsWith(QStringLiteral("Test.")))
            h << o;
    return h;
}

QStringList pusteTestowe()
{
    return PusteHaki().filter(QRegularExpression(QStringLiteral("^Test\\.")));
}

TEST_F(Hooks, EveryHookListsItselfWithItsOwnerAndWhetherItIsFilled)
{
    THak<int()> jeden("Test.Jeden", "vat");
    TListaHakow<> lista("Test.Lista", "shell/wiring");
    THak<void()> pusty("Test.Pusty", "book", MozePozostacPusty{"the book may have no such step"});
    ASSERT_EQ(testowe().size(), 3);
    EXPECT_EQ(pusteTestowe(), (QStringList{"Test.Jeden", "Test.Lista"}));

    jeden.wypelnij(QStringLiteral("vat_ui"), [] { return 1; });
    lista.dodaj(QStringLiteral("powiazania"), 10, [] {});
    const QList<OpisHaka> h = testowe();
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[0].nazwa, QStringLiteral("Test.Jeden"));
    EXPECT_EQ(h[0].podsystem, QStringLiteral("vat"));
    EXPECT_TRUE(h[0].wypelniony);
    EXPECT_EQ(h[0].wypelniajacy, QStringList{"vat_ui"});
    EXPECT_TRUE(h[0].powodPustego.isEmpty());
    EXPECT_EQ(h[1].nazwa, QStringLiteral("Test.Lista"));
    EXPECT_TRUE(h[1].wypelniony);
    EXPECT_EQ(h[1].wypelniajacy, QStringList{"powiazania"});
    EXPECT_EQ(h[2].nazwa, QStringLiteral("Test.Pusty"));
    EXPECT_FALSE(h[2].wypelniony);
    EXPECT_EQ(h[2].powodPustego, QStringLiteral("the book may have no such step"));
    EXPECT_TRUE(pusteTestowe().isEmpty());

    // A stand-in put in place of nothing fills it; taken out again, empty.
    const auto dawna = jeden.podmien(nullptr);
    EXPECT_EQ(pusteTestowe(), QStringList{"Test.Jeden"});
    jeden.podmien(dawna);
    lista.usun(QStringLiteral("powiazania"));
    EXPECT_EQ(pusteTestowe(), QStringList{"Test.Lista"});
}

TEST_F(Hooks, ACopyIsNotListedAndAGoneHookLeavesTheRegistry)
{
    {
        THak<int()> jeden("Test.Jeden", "vat");
        jeden.wypelnij(QStringLiteral("vat"), [] { return 1; });
        TListaHakow<> lista("Test.Lista", "shell");
        {
            // A window's own copy of the hooks it takes at construction.
            const THak<int()> kopia = jeden;
            const TListaHakow<> kopiaListy(lista);
            EXPECT_EQ(kopia.wywolaj(), 1);
            EXPECT_EQ(kopia.nazwa(), QStringLiteral("Test.Jeden"));
            EXPECT_EQ(testowe().size(), 2);
        }
        ASSERT_EQ(testowe().size(), 2);
        // Saved and put back as a test does: still listed once, as it is now.
        THak<int()> zapisany("Test.Zapisany", "test");
        zapisany = jeden;
        jeden = THak<int()>("Test.Inny", "test");
        EXPECT_EQ(jeden.nazwa(), QStringLiteral("Test.Inny"));
        EXPECT_EQ(pusteTestowe(), (QStringList{"Test.Inny", "Test.Lista"}));
        EXPECT_EQ(testowe().size(), 3);
    }
    EXPECT_TRUE(testowe().isEmpty());
}

} // namespace
} // namespace qx

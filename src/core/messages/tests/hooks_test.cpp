// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"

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
    TListaHakow<QStringList&> lista("Test.Lista");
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
    TListaHakow<QStringList&> lista("Test.Lista");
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
    TListaHakow<> lista("Test.PustaLista");
    RecordingPresenter rec;
    lista();
    EXPECT_TRUE(rec.messages().isEmpty());
    EXPECT_EQ(NiewypelnioneHaki(), QStringList{"Test.PustaLista"});
}

TEST_F(Hooks, UnfilledCallTellsTheUserAndIsRecordedOnce)
{
    THak<int(int)> hak("Test.Wynik");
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
    THak<bool()> krok("Test.Krok");
    THak<void()> drugi("Test.AKrok");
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
    THak<int(int)> hak("Test.Wynik");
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
    THak<int()> hak("Test.Jeden");
    hak.wypelnij(QStringLiteral("vat"), [] { return 1; });
    hak.wypelnij(QStringLiteral("vat"), [] { return 2; });
    EXPECT_EQ(hak.wywolaj(), 2);
    EXPECT_THROW(hak.wypelnij(QStringLiteral("ksiega"), [] { return 3; }), std::logic_error);
    EXPECT_EQ(hak.wywolaj(), 2);
}

TEST_F(Hooks, StandInReplacesAndGivesBackTheOwnersFunction)
{
    THak<int()> hak("Test.Jeden");
    hak.wypelnij(QStringLiteral("vat"), [] { return 1; });
    const auto wlasciwa = hak.podmien([] { return 7; });
    EXPECT_EQ(hak.wywolaj(), 7);
    ASSERT_TRUE(wlasciwa);
    EXPECT_EQ(wlasciwa(), 1);
    // The stand-in takes no ownership: the owner still may re-register.
    hak.wypelnij(QStringLiteral("vat"), [] { return 4; });
    EXPECT_EQ(hak.wywolaj(), 4);
}

} // namespace
} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/navigation_history.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Checks the history behind the back and forward buttons: a list of visited contexts with a
// current position in it. Dodaj records an entry after the current one, Przesun moves the
// position, and Cel tells which context lies a given number of steps away. The tests follow the
// position through these calls and compare the lists, which opisy builds from UTF-8 literals.
QStringList opisy(std::initializer_list<const char*> l)
{
    QStringList w;
    for (const char* s : l)
        w << QString::fromUtf8(s);
    return w;
}

TEST(HistoriaNawigacji, ResetLeavesOnlyTheExitEntry)
{
    THistoriaNawigacji h;
    h.Dodaj(8, 5, QStringLiteral("Alfa"), false);
    h.Wyczysc();
    EXPECT_EQ(h.Opisy(), opisy({"Wyjście"}));
    // The exit entry is listed with the id 0, although Cel reports it as kind 2 with the id -1.
    EXPECT_EQ(h.Identyfikatory(), opisy({"0"}));
    EXPECT_EQ(h.Pozycja(), 0);
    EXPECT_FALSE(h.MoznaWstecz());
    EXPECT_FALSE(h.MoznaDoPrzodu());
    EXPECT_TRUE(h.ListaWstecz().isEmpty());
    EXPECT_TRUE(h.ListaDoPrzodu().isEmpty());
}

TEST(HistoriaNawigacji, BackToExitAndForwardAgain)
{
    THistoriaNawigacji h;
    h.Dodaj(8, 1, QStringLiteral("A"), false);
    h.Dodaj(8, 2, QStringLiteral("B"), false);
    h.Dodaj(4, 3, QStringLiteral("Nowak Jan"), false);
    // The nearest entry comes first, so the item at place k of the list, counted from one, is k
    // steps back.
    EXPECT_EQ(h.ListaWstecz(), opisy({"Firma : B", "Firma : A", "Wyjście"}));
    // "Wyjście" is the third item of the back list: three entries back.
    int rodzaj = 0;
    int id = 0;
    // Three entries were added after the exit, so the position is 3 and a step of -3 reaches index
    // 0.
    ASSERT_TRUE(h.Cel(-3, rodzaj, id));
    EXPECT_EQ(rodzaj, 2);
    EXPECT_EQ(id, -1);
    h.Przesun(-3);
    EXPECT_EQ(h.Opisy().size(), 4);   // moving back resets nothing
    EXPECT_EQ(h.ListaDoPrzodu(), opisy({"Firma : A", "Firma : B", "Osoba : Nowak Jan"}));
    EXPECT_FALSE(h.MoznaWstecz());
    ASSERT_TRUE(h.Cel(3, rodzaj, id));
    EXPECT_EQ(rodzaj, 4);
    EXPECT_EQ(id, 3);
}

TEST(HistoriaNawigacji, RecordingAfterMovingBackDropsTheEntriesAhead)
{
    THistoriaNawigacji h;
    h.Dodaj(8, 1, QStringLiteral("A"), false);
    h.Dodaj(8, 2, QStringLiteral("B"), false);
    // The position goes from 2 to 1, which leaves B ahead; recording D cuts B off before D takes
    // its place.
    h.Przesun(-1);
    h.Dodaj(8, 4, QStringLiteral("D"), false);
    EXPECT_EQ(h.Opisy(), opisy({"Wyjście", "Firma : A", "Firma : D"}));
    EXPECT_EQ(h.Identyfikatory(), opisy({"0", "1", "4"}));
    EXPECT_FALSE(h.MoznaDoPrzodu());
    EXPECT_TRUE(h.MoznaWstecz());
}

TEST(HistoriaNawigacji, BackListShowsAtMostNineNearestFirst)
{
    THistoriaNawigacji h;
    // Fourteen firms and the exit make 15 entries with the position at 14. The back list then
    // covers the indexes 13 down to 5, which is nine entries, and leaves out the exit.
    for (int i = 1; i <= 14; ++i)
        h.Dodaj(8, i, QStringLiteral("F%1").arg(i), false);
    ASSERT_EQ(h.Opisy().size(), 15);
    ASSERT_EQ(h.Pozycja(), 14);
    const QStringList w = h.ListaWstecz();
    ASSERT_EQ(w.size(), 9);
    EXPECT_EQ(w.first(), QStringLiteral("Firma : F13"));   // index 13
    EXPECT_EQ(w.last(), QStringLiteral("Firma : F5"));     // index 5
    // From index 0 the forward list is cut to nine in the same way and begins with index 1.
    h.Przesun(-14);
    EXPECT_EQ(h.ListaDoPrzodu().size(), 9);
    EXPECT_EQ(h.ListaDoPrzodu().first(), QStringLiteral("Firma : F1"));
}

TEST(HistoriaNawigacji, RentalFirmIsRecordedAsNajemAndRevisitedAsAFirm)
{
    THistoriaNawigacji h;
    // The last argument changes the word in the description and not the kind: Cel still gives 8,
    // the value a firm is entered with.
    h.Dodaj(8, 7, QStringLiteral("Kamienica"), true);
    EXPECT_EQ(h.Opisy().last(), QStringLiteral("Najem : Kamienica"));
    h.Przesun(-1);
    int rodzaj = 0;
    int id = 0;
    ASSERT_TRUE(h.Cel(1, rodzaj, id));
    EXPECT_EQ(rodzaj, 8);
    EXPECT_EQ(id, 7);
}

TEST(HistoriaNawigacji, TwentySecondEntryKeepsTwentyOneAndTheCurrentOne)
{
    THistoriaNawigacji h;
    // Odd numbers are recorded as firms and even ones as persons. With the exit this makes 22
    // entries, one above the limit, so the oldest one after the exit is dropped and the exit keeps
    // index 0.
    for (int i = 1; i <= 21; ++i)
        h.Dodaj(i % 2 ? 8 : 4, i, QStringLiteral("E%1").arg(i), false);
    EXPECT_EQ(h.Opisy().size(), THistoriaNawigacji::MaksWpisow);
    EXPECT_EQ(h.Pozycja(), 20);
    EXPECT_EQ(h.Opisy().first(), QStringLiteral("Wyjście"));
    EXPECT_EQ(h.Opisy().last(), QStringLiteral("Firma : E21"));
    // No entry can take a command id above 64.
    EXPECT_LE(THistoriaNawigacji::PierwszeIdPolecenia + h.Opisy().size() - 1, 64);
    EXPECT_EQ(h.Opisy().at(1), QStringLiteral("Osoba : E2"));   // E1 went
    EXPECT_EQ(h.Identyfikatory().size(), h.Opisy().size());
}

TEST(HistoriaNawigacji, MovesOutsideTheListAreRefused)
{
    THistoriaNawigacji h;
    int rodzaj = 0;
    int id = 0;
    // With the exit alone, at position 0, a step in either direction leaves the list.
    EXPECT_FALSE(h.Cel(1, rodzaj, id));
    EXPECT_FALSE(h.Cel(-1, rodzaj, id));
    h.Przesun(5);
    EXPECT_EQ(h.Pozycja(), 0);
    h.Dodaj(2, 0, QStringLiteral("x"), false);   // program level is never recorded
    EXPECT_EQ(h.Opisy().size(), 1);
}

} // namespace
} // namespace qx

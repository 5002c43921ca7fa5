// SPDX-License-Identifier: GPL-3.0-or-later
// Classification trees without a database: where rows are placed whatever
// their order, the name series, the ticking rules and the states read.
#include "dictionaries/classifications.h"
#include <gtest/gtest.h>

namespace qx::dictionaries {
namespace {

using K = Klasyfikacja;
using S = StanyKlasyfikacji;

TEST(ClassificationTree, EveryRowComesAfterItsParentAndOrphansGoUnderTheCategory)
{
    struct Przypadek {
        const char* opis;
        QList<K> wiersze;
        QList<QPair<int, int>> oczekiwane;   // id, parent, in the order placed
    } przypadki[] = {
        {"dziecko przed rodzicem", {{5, 13, "a"}, {13, 0, "b"}}, {{13, 0}, {5, 13}}},
        {"wnuk, dziecko, rodzic", {{3, 2, "c"}, {2, 1, "b"}, {1, 0, "a"}}, {{1, 0}, {2, 1}, {3, 2}}},
        {"rodzica nie ma", {{7, 99, "x"}, {8, 7, "y"}}, {{7, 0}, {8, 7}}},
        {"pętla rodziców", {{4, 6, "x"}, {6, 4, "y"}}, {{4, 0}, {6, 4}}},
        {"sam sobie rodzicem", {{9, 9, "x"}}, {{9, 0}}},
        {"rodzeństwo w kolejności odczytu", {{2, 0, "b"}, {1, 0, "a"}}, {{2, 0}, {1, 0}}},
    };
    for (const auto& p : przypadki) {
        QList<QPair<int, int>> wynik;
        for (const K& k : UlozKlasyfikacje(p.wiersze))
            wynik << qMakePair(k.Id, k.IdKorzenia);
        EXPECT_EQ(wynik, p.oczekiwane) << p.opis;
    }
}

TEST(ClassificationTree, SeriesIsAddedFromTheLastPartSkippingEmptyOnes)
{
    struct Przypadek {
        QString tekst;
        QStringList nazwy;
    } przypadki[] = {
        {QStringLiteral("Koszty, Przychody, , Inne"),
         {QStringLiteral("Inne"), QStringLiteral("Przychody"), QStringLiteral("Koszty")}},
        {QStringLiteral("  Jedna  "), {QStringLiteral("Jedna")}},
        {QStringLiteral(",,"), {}},
        {QString(), {}},
        {QStringLiteral("a,b,"), {QStringLiteral("b"), QStringLiteral("a")}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NazwySerii(p.tekst), p.nazwy) << p.tekst.toStdString();
}

TEST(ClassificationTree, TickingTicksAncestorsClearingClearsDescendants)
{
    // Category 7: 1 > 2 > 3, and 4 beside 1; category 8: 10.
    S s;
    for (const K& k : {K{1, 0, "a"}, K{2, 1, "b"}, K{3, 2, "c"}, K{4, 0, "d"}})
        s.Dodaj(7, k);
    s.Dodaj(8, K{10, 0, "x"});
    EXPECT_EQ(s.Zmien(3, S::Zaznaczony), (QList<int>{3, 2, 1}));
    EXPECT_EQ(s.WStanie(S::Zaznaczony, 7), (QList<int>{1, 2, 3}));
    EXPECT_EQ(s.Stan(4), S::Czysty);
    EXPECT_EQ(s.Stan(10), S::Czysty);   // the other category untouched
    EXPECT_EQ(s.Zmien(1, S::Czysty), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(s.WStanie(S::Zaznaczony).isEmpty());
    // Space: partly and clear become ticked, ticked clear.
    s.UstawWczytany(4, S::Czesciowy);
    s.Przelacz(4);
    EXPECT_EQ(s.Stan(4), S::Zaznaczony);
    s.Przelacz(4);
    EXPECT_EQ(s.Stan(4), S::Czysty);
    // A partly parent of a ticked child is ticked too.
    s.UstawWczytany(1, S::Czesciowy);
    s.Przelacz(2);
    EXPECT_EQ(s.Stan(1), S::Zaznaczony);
    EXPECT_EQ(s.Kategorie(), (QList<int>{7, 8}));
}

TEST(ClassificationTree, StatesReadFromTheCountOfEntries)
{
    EXPECT_EQ(StanDlaLiczby(0, 3), S::Czysty);
    EXPECT_EQ(StanDlaLiczby(2, 3), S::Czesciowy);
    EXPECT_EQ(StanDlaLiczby(3, 3), S::Zaznaczony);
}

TEST(ClassificationTree, DeleteQuestionNamesTheKindsFound)
{
    const QString klas = QStringLiteral("przypisane do tej klasyfikacji.\nJej usunięcie spowoduje zlikwidowanie "
                                        "powiązania.\n\nCzy na pewno chcesz usunąć tę klasyfikację ?");
    EXPECT_EQ(PytanieOUsunieciu({false, false}, false), QString());
    EXPECT_EQ(PytanieOUsunieciu({true, false}, false), QStringLiteral("Istnieją zapisy ") + klas);
    EXPECT_EQ(PytanieOUsunieciu({false, true}, false), QStringLiteral("Istnieją zdarzenia gospodarcze ") + klas);
    EXPECT_EQ(PytanieOUsunieciu({true, true}, false), QStringLiteral("Istnieją zapisy i zdarzenia gospodarcze ") + klas);
    EXPECT_EQ(PytanieOUsunieciu({true, false}, true),
              QStringLiteral("Istnieją zapisy przypisane do tej kategorii.\nJej usunięcie spowoduje zlikwidowanie "
                             "powiązania.\n\nCzy na pewno chcesz usunąć tę kategorię ?"));
}

TEST(ClassificationTree, OnlyTheTwoLinkTablesAreTaken)
{
    EXPECT_EQ(TabelaPowiazanKlasyfikacji(QStringLiteral("RV_klasyfikacja_zapisu")), TabelaKlasyfikacjiZapisu);
    EXPECT_EQ(TabelaPowiazanKlasyfikacji(QStringLiteral("RV_klasyfikacja_zdarzenia")), TabelaKlasyfikacjiZdarzenia);
    for (const char* zla : {"RV_ZAPIS", "RV_klasyfikacja_zapisu; DROP TABLE RV_ZAPIS", ""})
        EXPECT_ANY_THROW(TabelaPowiazanKlasyfikacji(QString::fromLatin1(zla))) << zla;
}

} // namespace
} // namespace qx::dictionaries

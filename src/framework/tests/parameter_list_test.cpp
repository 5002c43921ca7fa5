// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/parameter_list.h"
#include <gtest/gtest.h>

namespace {

class ParameterList : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = qx::LicznikFormatek;
        qx::LicznikFormatek = 41;
    }
    void TearDown() override
    {
        for (int k = 40; k <= 45; ++k)
            qx::TListaParametrow::UsunKontekst(k);
        qx::LicznikFormatek = saved_;
    }
    int saved_ = 0;
};

TEST_F(ParameterList, AddedParameterBelongsToTheNextWindow)
{
    qx::TListaParametrow::Dodaj(QStringLiteral("IDRodzajuDokumentu"), 8);
    // The opener itself (context 41) does not see it.
    EXPECT_FALSE(qx::TListaParametrow::Pobierz(QStringLiteral("IDRodzajuDokumentu")).isValid());
    EXPECT_EQ(qx::TListaParametrow::Pobierz(QStringLiteral("IDRodzajuDokumentu"), 42), QVariant(8));

    ++qx::LicznikFormatek;   // the new window takes its number
    EXPECT_EQ(qx::TListaParametrow::Pobierz(QStringLiteral("IDRodzajuDokumentu"), 0), QVariant(8));
}

TEST_F(ParameterList, NewestOfTheSameNameWins)
{
    qx::TListaParametrow::Dodaj(QStringLiteral("Tryb"), 1);
    qx::TListaParametrow::Dodaj(QStringLiteral("Inny"), QStringLiteral("x"));
    qx::TListaParametrow::Dodaj(QStringLiteral("Tryb"), 2);
    EXPECT_EQ(qx::TListaParametrow::Pobierz(QStringLiteral("Tryb"), 42), QVariant(2));
    EXPECT_EQ(qx::TListaParametrow::Pobierz(QStringLiteral("Inny"), 42), QVariant(QStringLiteral("x")));
    EXPECT_FALSE(qx::TListaParametrow::Pobierz(QStringLiteral("Brak"), 42).isValid());
}

TEST_F(ParameterList, UsunKontekstDropsOnlyThatContext)
{
    qx::TListaParametrow::Dodaj(QStringLiteral("A"), 1);   // context 42
    qx::LicznikFormatek = 42;
    qx::TListaParametrow::Dodaj(QStringLiteral("A"), 2);   // context 43
    const int before = qx::TListaParametrow::Liczba();

    qx::TListaParametrow::UsunKontekst(42);
    EXPECT_EQ(qx::TListaParametrow::Liczba(), before - 1);
    EXPECT_FALSE(qx::TListaParametrow::Pobierz(QStringLiteral("A"), 42).isValid());
    EXPECT_EQ(qx::TListaParametrow::Pobierz(QStringLiteral("A"), 43), QVariant(2));
}

} // namespace

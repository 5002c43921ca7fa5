// SPDX-License-Identifier: GPL-3.0-or-later
// Filter logic that needs no database: dates, operators, selection,
// descriptions.
#include "framework/filters/filter_host.h"
#include "framework/filters/own_filter.h"
#include "framework/filters/typed_conditions.h"
#include "framework/filters/tree_filter.h"
#include <QDate>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The date settings are one shared value reached by reference, so a test that assigns to them
// would change how later tests read dates. The fixture copies them before each test and puts the
// copy back afterwards, also when an expectation fails.
class RegionalDates : public ::testing::Test {
protected:
    void SetUp() override { saved = qx::UstawieniaDaty(); }
    void TearDown() override { qx::UstawieniaDaty() = saved; }
    qx::TUstawieniaDaty saved;
};

TEST_F(RegionalDates, TypedAndStoredTextsBecomeDates)
{
    // The separator comes first, then the format. Text that is no date, an impossible month such
    // as 13 and empty text all give the same fallback day, 1 January 2002, and never an invalid
    // date.
    qx::UstawieniaDaty() = {u'.', QStringLiteral("dd.MM.yyyy")};
    const struct {
        const char* text;
        QDate expected;
    } cases[] = {
        {"20240131", QDate(2024, 1, 31)},
        {"31-01-2024", QDate(2024, 1, 31)},   // d/m/y after the separator swap
        {"31.01.2024", QDate(2024, 1, 31)},
        {"2024/01/31", QDate(2024, 1, 31)},
        {"31.01.2024 10:15", QDate(2024, 1, 31)},
        {"żadna data", QDate(2002, 1, 1)},
        {"20241332", QDate(2002, 1, 1)},
        {"", QDate(2002, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qx::KonwertujTekstNaDate(QString::fromUtf8(c.text)), c.expected) << c.text;
    // The regional form now starts with the year, yet dotted text that starts with the day must
    // still be read.
    qx::UstawieniaDaty() = {u'-', QStringLiteral("yyyy-MM-dd")};
    EXPECT_EQ(qx::KonwertujTekstNaDate(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
    EXPECT_EQ(qx::KonwertujTekstNaDate(QStringLiteral("29.02.2024")), QDate(2024, 2, 29));
}

TEST(Operators, ShownTextsAndCodesMatchBothWays)
{
    EXPECT_EQ(qx::OperatoryRodzaju(qx::WarunekTekst),
              (QStringList{"=", "<>", "<", ">", "<=", ">=", "zaczyna się", "zawiera"}));
    EXPECT_EQ(qx::OperatoryRodzaju(qx::WarunekTekstWybor),
              (QStringList{"=", "<>", "<", ">", "<=", ">=", "jest postaci"}));
    EXPECT_EQ(qx::OperatoryRodzaju(qx::WarunekLista), (QStringList{"=", "<>"}));
    // A code is not a position in the list: "zawiera" stands at index 7 of the text list but has
    // code 6. So each text goes to its code and back against the list of its own kind.
    for (int kind = 0; kind <= 5; ++kind)
        for (const QString& shown : qx::OperatoryRodzaju(kind))
            EXPECT_EQ(qx::PokazanyOperator(qx::KodOperatora(shown), qx::OperatoryRodzaju(kind)), shown);
    // Code 6 is shared by two kinds, and only the list passed in decides which text is shown for
    // it.
    EXPECT_EQ(qx::PokazanyOperator(6, qx::OperatoryRodzaju(qx::WarunekTekstWybor)), QStringLiteral("jest postaci"));
    EXPECT_EQ(qx::PokazanyOperator(6, qx::OperatoryRodzaju(qx::WarunekTekst)), QStringLiteral("zawiera"));
    EXPECT_EQ(qx::OperatorSQL(6), QStringLiteral(" like "));
    EXPECT_EQ(qx::OperatorSQL(7), QStringLiteral(" LIKE "));
    EXPECT_EQ(qx::OperatorSQL(8), QString());
}

TEST(SqlInfoValues, PartsNameTheirValuesApartAndATakenNameIsNeverReused)
{
    qx::SQLInfo info;
    // Wartosc stores the value and returns its placeholder. The key in Parametry is the same name
    // without the colon.
    EXPECT_EQ(info.Wartosc(1), QStringLiteral(":w_1"));
    // A part adds "x" and its number to the prefix and counts its own values from 1, so nested
    // parts need no common counter: w, then wx1, then wx1x1.
    qx::SQLInfo part = info.Czesc(1);
    EXPECT_EQ(part.Wartosc(QStringLiteral("x")), QStringLiteral(":wx1_1"));
    qx::SQLInfo inner = part.Czesc(1);
    EXPECT_EQ(inner.Wartosc(QDate(2024, 1, 1)), QStringLiteral(":wx1x1_1"));
    // The innermost part is joined first, so that part already holds the value of inner when it
    // goes into info.
    part.DolaczParametry(inner);
    info.DolaczParametry(part);
    // Joining parts leaves the counter of info alone: its second value is w_2, although four
    // values are then held.
    EXPECT_EQ(info.Wartosc(2), QStringLiteral(":w_2"));
    EXPECT_EQ(info.Parametry, (QVariantMap{{QStringLiteral("w_1"), 1},
                                           {QStringLiteral("wx1_1"), QStringLiteral("x")},
                                           {QStringLiteral("wx1x1_1"), QDate(2024, 1, 1)},
                                           {QStringLiteral("w_2"), 2}}));
    // Two parts of one number are a fault of the program, not a silent overwrite.
    qx::SQLInfo again = info.Czesc(1);
    // This value is named wx1_1, a name info already took over from the first part, so the join
    // below has to throw.
    again.Wartosc(QStringLiteral("y"));
    EXPECT_THROW(info.DolaczParametry(again), std::logic_error);
}

TEST(OwnFilterText, LinesJoinAsTypedEachInBracketsWithTheirJoins)
{
    qx::TFilterHost host;
    host.DodajKomponent<qx::TFCText>(QStringLiteral("a"), QStringLiteral("A"), 1);
    qx::TFilterNodeData data;
    // A line holds its join, the number of its condition, the operator, the value and a record id.
    // Join 1 gives "or" and 2 gives "and"; the first line has 0. No brackets are put around pairs
    // of lines, so SQL binds the "and" first: x or (y and z).
    data.Warunki = {{0, 1, 0, QStringLiteral("x"), 0}, {1, 1, 0, QStringLiteral("y"), 0}, {2, 1, 0, QStringLiteral("z"), 0}};
    qx::SQLInfo info;
    qx::WarunekWlasnegoFiltra(host, data, info);
    // Each line's value has a name of its own.
    EXPECT_EQ(info.Where, QStringLiteral("(a = :wx1_1) or (a = :wx2_1) and (a = :wx3_1)"));
    EXPECT_EQ(info.Parametry, (QVariantMap{{QStringLiteral("wx1_1"), QStringLiteral("x")},
                                           {QStringLiteral("wx2_1"), QStringLiteral("y")},
                                           {QStringLiteral("wx3_1"), QStringLiteral("z")}}));
    // One space per line is left, as this condition brings no join. WarunekDrzewa trims such a
    // text and takes it as no join.
    EXPECT_EQ(info.Join, QStringLiteral("   "));
}

// Builds A > a1 > B > (b1, b2). A node made without a parent goes under "Wszystkie", which the
// single-line description below relies on.
class TreeShape : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& tree = host.DrzewoFiltrow;
        a = tree.UtworzWezel(nullptr, nullptr, QStringLiteral("A"), 0, qx::WezelGrupy, 0);
        a->Data()->Flagi |= qx::FlagaGrupy;
        a1 = tree.UtworzWezel(nullptr, a, QStringLiteral("a1"), 1, qx::WezelWartosci, 0);
        b = tree.UtworzWezel(nullptr, a1, QStringLiteral("B"), 0, qx::WezelGrupy, 0);
        b->Data()->Flagi |= qx::FlagaGrupy;
        b1 = tree.UtworzWezel(nullptr, b, QStringLiteral("b1"), 1, qx::WezelWartosci, 0);
        b2 = tree.UtworzWezel(nullptr, b, QStringLiteral("b2"), 2, qx::WezelWartosci, 0);
    }
    qx::TFilterHost host;
    qx::TFilterNode *a, *a1, *b, *b1, *b2;
};

TEST_F(TreeShape, DescriptionHasALinePerGroupOnThePath)
{
    auto& tree = host.DrzewoFiltrow;
    tree.SelectOnly(b1);
    tree.SetSelected(b2, true);
    // Going up from b2, group B takes "b1, b2", then a1 becomes the text for group A. The line of
    // "Wszystkie" itself is dropped because others remain.
    EXPECT_EQ(qx::PobierzOpisFiltru(host, false, false), QStringLiteral("A : a1\r\nB : b1, b2\r\n"));
    EXPECT_EQ(qx::PobierzOpisFiltru(host, true, false), QStringLiteral("A : a1\r\nB : b1, b2\r\n, Zaznaczone"));
    // Here "Wszystkie" gives the only line, so it is kept.
    tree.SelectOnly(a);
    EXPECT_EQ(qx::PobierzOpisFiltru(host, false, true), QStringLiteral("Wszystkie : A\r\n, Znalezione"));
    // "Zaznaczone" returns at once, so neither flag adds its word a second time.
    tree.SelectOnly(tree.Zaznaczone());
    EXPECT_EQ(qx::PobierzOpisFiltru(host, true, true), QStringLiteral("Zaznaczone"));
}

TEST_F(TreeShape, SelectionStaysAmongSiblingsAndDeletionRestoresWszystkie)
{
    auto& tree = host.DrzewoFiltrow;
    tree.SelectOnly(b1);
    tree.SetSelected(b2, true);
    tree.SetSelected(a1, true);   // another parent: the others go
    EXPECT_EQ(tree.SelectedNodes(), std::vector<qx::TFilterNode*>{a1});
    // The index counts from 0 in pre-order: Zaznaczone, Wszystkie, A, a1, B, b1, b2.
    EXPECT_EQ(tree.AbsoluteIndex(b2), 6);
    // "Wszystkie" cannot be deleted. Deleting A takes the selected a1 with it, so the focus has to
    // move to a node that still exists.
    EXPECT_FALSE(tree.UsunWezel(tree.Wszystkie()));
    EXPECT_TRUE(tree.UsunWezel(a));
    EXPECT_EQ(tree.Focused(), tree.Wszystkie());
    EXPECT_EQ(tree.PreOrder().size(), 2u);
}

TEST_F(TreeShape, GroupsMoveOnlyOutsideTheirOwnSubtree)
{
    auto& tree = host.DrzewoFiltrow;
    // b1 lies below A, so this move would cut the branch off from the root and close it into a
    // ring.
    EXPECT_FALSE(tree.PrzeniesWezel(a, b1));
    EXPECT_FALSE(tree.PrzeniesWezel(b, tree.Zaznaczone()));
    EXPECT_TRUE(tree.PrzeniesWezel(b, tree.Wszystkie()));
    // The moved group becomes the first child, ahead of A.
    EXPECT_EQ(tree.Wszystkie()->Children().front().get(), b);
}

} // namespace

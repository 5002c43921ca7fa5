// SPDX-License-Identifier: GPL-3.0-or-later
// What the filter built from the tree's selection selects on both engines.
#include "filters_fixture.h"
#include "framework/filters/tree_filter.h"

namespace {

using qx::TFilterNode;

// Holds one tree, Typ > Dostawca > Kategoria > (Biuro, Paliwo), beside the other values of Typ.
// The tests select nodes in it and compare the ids of the rows found. The node and condition
// pointers refer to what host owns.
class TreeFilter : public qx::test::FiltersTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the category condition below is given the data
        // module.
        FiltersTest::SetUp();
        typ = &host.DodajKomponent<qx::test::TFCTestTyp>();
        kat = &host.DodajKomponent<qx::test::TFCTestKategoria>(dm.get());
        typGroup = typ->DodajWezelGrupy(host.DrzewoFiltrow.Wszystkie(), typ->Nazwa, 0, 0);
        typ->DodajWezlyWartosci(host, typGroup, 0);
        wszyscy = typGroup->Children()[0].get();
        dostawca = typGroup->Children()[1].get();
        odbiorca = typGroup->Children()[2].get();
        // Kategoria hangs under Dostawca, so every choice inside it is narrowed by Dostawca as
        // well.
        katGroup = kat->DodajWezelGrupy(dostawca, kat->Nazwa, 0, 0);
        kat->DodajWezlyWartosci(host, katGroup, 0);
        biuro = katGroup->Children()[0].get();
        paliwo = katGroup->Children()[1].get();
    }
    void select(std::initializer_list<TFilterNode*> nodes)
    {
        // Clears the selection before the nodes are added one by one. They must be siblings, since
        // adding a node of another parent drops those already selected.
        host.DrzewoFiltrow.SelectOnly(nullptr);
        for (TFilterNode* n : nodes)
            host.DrzewoFiltrow.SetSelected(n, true);
    }
    QList<int> selected(const QList<qint64>& marked = {})
    {
        return ids(qx::WarunekDrzewa(host, QStringLiteral("t.id"), marked));
    }

    qx::TFilterHost host;
    qx::TFilterComponent* typ = nullptr;
    qx::TFilterComponent* kat = nullptr;
    TFilterNode *typGroup, *wszyscy, *dostawca, *odbiorca, *katGroup, *biuro, *paliwo;
};

const QList<int> allRows{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_P(TreeFilter, SiblingsAreOredAndTheValuesAboveAnded)
{
    select({biuro, paliwo});
    EXPECT_EQ(selected(), (QList<int>{1, 3, 10}));   // (Biuro or Paliwo) and Dostawca
    select({biuro});
    EXPECT_EQ(selected(), (QList<int>{1, 10}));
    // Rows 6, 8 and 9 have neither of the two types.
    select({dostawca, odbiorca});
    EXPECT_EQ(selected(), (QList<int>{1, 2, 3, 4, 5, 7, 10}));
}

TEST_P(TreeFilter, AnAllValuesNodeOrAGroupAloneKeepsRowsButNotThePathAbove)
{
    // The all-values node makes its side of the "or" true for every row, so Dostawca beside it
    // narrows nothing.
    select({wszyscy, dostawca});
    EXPECT_EQ(selected(), allRows);
    // The group itself adds no condition, but Dostawca above it still applies. Row 5 shows the
    // difference: it is a Dostawca row outside both categories.
    select({katGroup});
    EXPECT_EQ(selected(), (QList<int>{1, 3, 5, 10}));
    // "Wszystkie" is at level 0, where the walk up the tree ends before its first step, so the
    // condition stays empty.
    select({host.DrzewoFiltrow.Wszystkie()});
    const qx::SQLInfo none = qx::WarunekDrzewa(host, QStringLiteral("t.id"), {});
    EXPECT_TRUE(none.Where.isEmpty());
    EXPECT_EQ(selected(), allRows);
}

TEST_P(TreeFilter, MarkedRowsAreTheListOfMarkedIds)
{
    select({host.DrzewoFiltrow.Zaznaczone()});
    EXPECT_EQ(selected({2, 5}), (QList<int>{2, 5}));
    // With nothing marked the list must select no rows, not all of them.
    EXPECT_EQ(selected(), QList<int>{});
}

TEST_P(TreeFilter, AnOwnFilterUnderAValueIsAndedWithItAndCannotWidenIt)
{
    TFilterNode* own = host.DrzewoFiltrow.DodajWezelWlasnegoFiltra(odbiorca, QStringLiteral("F"), QStringLiteral("F"), 1);
    // "t.kind=1 or t.kind=2" i amount > 0
    own->Data()->Warunki = {{0, 402, 0, QStringLiteral("3"), 0}};
    // The second line of the own filter finds this condition by its number 3, so it has to be
    // registered before the filter is built.
    host.DodajKomponent<qx::TFCKwota>(QStringLiteral("t.amount"), QStringLiteral("Kwota"), 3);
    own->Data()->Warunki.push_back({2, 3, 2, QStringLiteral("0"), 0});
    select({own});
    // The lines go into one bracket as the condition of a single node, and the walk then adds that
    // of Odbiorca above it.
    EXPECT_EQ(selected(), (QList<int>{2, 7}));
}

TEST_P(TreeFilter, TheListFilterAndsTreeMarkedAndYearConditionsEachInBrackets)
{
    select({dostawca});
    // The fields are the list type, the column, the working year, the current year and the
    // e-declaration year. Type 0 has no rule, so the working year 2024 is used.
    const qx::SQLInfo year = qx::WarunekBiezacegoRoku({0, QStringLiteral("t.day"), 2024, 2030, 0});
    const auto filter = qx::ZbudujFiltrListy(host, QStringLiteral("t.id"), {},
                                             QStringLiteral("t.id=1 or t.id=2 or t.id=3"), year);
    // Dostawca gives 1, 3, 5 and 10, the marked rows leave 1 and 3, and the year 2024 leaves 1.
    // Without brackets around the "or" list, row 2 would pass on its own.
    EXPECT_EQ(ids(filter.SqlFilter, filter.SqlJoin, filter.Parametry), QList<int>{1});
    select({biuro});
    const auto joined = qx::ZbudujFiltrListy(host, QStringLiteral("t.id"), {}, {}, {});
    // The category condition reads a column of another table, so the filter is usable only
    // together with its join.
    EXPECT_TRUE(joined.SqlJoin.contains(QStringLiteral("qxt_kat")));
    EXPECT_EQ(ids(joined.SqlFilter, joined.SqlJoin, joined.Parametry), (QList<int>{1, 10}));
}

TEST_P(TreeFilter, YearConditions)
{
    // Types of the test's own with the three kinds of rule an owner registers.
    using R = qx::TRokListyTypu;
    // The rules go into a registry shared by the whole process and stay there after the test,
    // hence type numbers that no other test here uses.
    qx::UstawRokListyTypu(9801, {R::EDeklaracji, {}, {}});
    qx::UstawRokListyTypu(9802, {R::Roboczy, QStringLiteral("zatrudnienie_data"), QStringLiteral("zwolnienie_data")});
    qx::UstawRokListyTypu(9803, {R::Biezacy, QStringLiteral("t.day"), {}});
    EXPECT_EQ(ids(qx::WarunekBiezacegoRoku({0, QStringLiteral("t.day"), 2024, 2030, 0})),
              (QList<int>{1, 2, 6, 7, 9}));
    EXPECT_EQ(ids(qx::WarunekBiezacegoRoku({9801, QStringLiteral("t.day"), 2024, 2030, 2023})), QList<int>{3});
    // Employed at some time in the working year.
    EXPECT_EQ(ids(qx::WarunekBiezacegoRoku({9802, QStringLiteral("t.day"), 2024, 2030, 0})),
              (QList<int>{1, 3, 4, 5, 8, 9, 10}));
    // Today's year on the rule's column, not the list's.
    EXPECT_EQ(ids(qx::WarunekBiezacegoRoku({9803, QStringLiteral("zwolnienie_data"), 2030, 2024, 0})),
              (QList<int>{1, 2, 6, 7, 9}));
    EXPECT_EQ(ids(qx::WarunekLatDzialalnosci(QStringLiteral("t.day"), {2022, 2023})), (QList<int>{3, 8}));
    // No years means no rows.
    EXPECT_EQ(ids(qx::WarunekLatDzialalnosci(QStringLiteral("t.day"), {})), QList<int>{});
    // Without a column there is nothing to compare, so no condition is made and the list stays
    // unfiltered.
    EXPECT_TRUE(qx::WarunekBiezacegoRoku({0, QString(), 2024, 2024, 0}).Where.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, TreeFilter, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace

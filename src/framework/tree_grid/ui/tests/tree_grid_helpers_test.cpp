// SPDX-License-Identifier: GPL-3.0-or-later
// The tree-grid helpers on a small summing tree: filling from rows, hiding
// zero rows and columns, finding, expanding, the check column, node
// visibility and the fixed-width print lines.
#include "framework/tree_grid/tree_grid_helpers.h"

#include "core/data/dataset.h"

#include <QHeaderView>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace qx {
namespace {

using Rows = std::vector<QVariantList>;

// Rows of a VAT summing query: id, parent id, name, kind, net and tax in
// 1/10000, a date and a count.
std::unique_ptr<TDataSet> dane(const Rows& rows)
{
    // The values of a row are matched to these names by position, so both lists must keep the same
    // order and length.
    auto d = std::make_unique<TDataSet>();
    d->Attach(qx::db::Result::fromRows({QStringLiteral("ID"), QStringLiteral("ID_RODZICA"), QStringLiteral("NAZWA"),
                                        QStringLiteral("RODZAJ"), QStringLiteral("NETTO"), QStringLiteral("VAT"),
                                        QStringLiteral("DATA"), QStringLiteral("ILE")},
                                       rows));
    return d;
}

// Maps the fields to the tree built in SetUp: the name goes to column 0 and the four data fields
// to columns 1 to 4 in this order. VAT is left without a kind on purpose, to test the default. No
// list of accepted kinds is set here; wypelnij adds one when a test asks for it.
OpisWierszyDrzewa opis()
{
    OpisWierszyDrzewa o;
    o.PoleId = QStringLiteral("ID");
    o.Kolumny = {{QStringLiteral("NETTO"), KolumnaKwota}, {QStringLiteral("VAT"), std::nullopt},
                 {QStringLiteral("DATA"), KolumnaData}, {QStringLiteral("ILE"), KolumnaLiczba}};
    o.PoleRodzica = QStringLiteral("ID_RODZICA");
    o.PoleTekstu = QStringLiteral("NAZWA");
    o.FormatLiczb = QStringLiteral("# ##0.00");
    o.PoleRodzaju = QStringLiteral("RODZAJ");
    return o;
}

// Only the no-break spaces are changed; nothing is trimmed, so padding in a cell would still show
// up in a comparison.
QString plain(QString s)
{
    return s.replace(QChar(0x00A0), u' ');
}

// Walks parents before children and indents by two spaces a level, so one flat list shows both
// order and nesting. With tylkoWidoczne only the node's own hidden flag is tested; a child under a
// hidden parent is left out only if it is hidden itself.
QStringList tekstyWezlow(TFlyTreeView& t, bool tylkoWidoczne = false)
{
    QStringList w;
    for (QTreeWidgetItemIterator it(&t); *it; ++it)
        if (!tylkoWidoczne || !(*it)->isHidden())
            w << QString(PoziomWezla(*it) * 2, u' ') + (*it)->text(0);
    return w;
}

// SetUp makes the columns only. Rows come from wypelnij, so tests of the columns or of hand-made
// nodes start from an empty tree.
class TreeGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order must agree with opis(): the text column first, then the data fields one by
        // one.
        UtworzKolumnyDrzewa(&tree, {{QStringLiteral("Stawka"), KolumnaTekst},
                                    {QStringLiteral("Netto"), KolumnaKwota},
                                    {QStringLiteral("VAT"), KolumnaKwota},
                                    {QStringLiteral("Data"), KolumnaData},
                                    {QStringLiteral("Ilość"), KolumnaLiczba}});
    }
    // Two rates, the first with two documents (one all zero), the second
    // all zero; a row of kind 0 and one of kind -1 besides.
    void wypelnij(const std::optional<QStringList>& rodzaje = std::nullopt)
    {
        // Amounts are in 1/10000, so 1000000 is 100,00. The 23% row itself carries zeros although
        // FV 1 does not, so only its child can keep it visible.
        auto d = dane({
            {1, 1, QStringLiteral("23%"), 1, 0, 0, QVariant(), 0},
            {11, 1, QStringLiteral("FV 1"), 2, 1000000, 230000, QStringLiteral("2024-05-02"), 1},
            {12, 1, QStringLiteral("FV 2"), 2, 0, 0, QStringLiteral("2024-05-03"), 1},
            {2, 2, QStringLiteral("8%"), 1, 0, 0, QVariant(), 0},
            {21, 2, QStringLiteral("FV 3"), 2, 0, 0, QStringLiteral("2024-05-04"), 2},
            {3, 3, QStringLiteral("zero"), 0, 5, 5, QVariant(), 0},
            {4, 4, QStringLiteral("ujemny"), -1, 5, 5, QVariant(), 0},
        });
        OpisWierszyDrzewa o = opis();
        // Left empty, the option lets kinds above zero through; a list replaces that rule
        // altogether.
        o.DozwoloneRodzaje = rodzaje;
        // Rows follow their parent: a document row names its rate's id; a
        // rate row names its own id and so starts a new top-level node.
        WypelnijDrzewoZDanych(&tree, *d, nullptr, &o);
    }
    TFlyTreeView tree;
};

TEST_F(TreeGrid, ColumnsTakeTheirKindsAlignmentAndMinimumWidth)
{
    ASSERT_EQ(tree.columnCount(), 5);
    EXPECT_EQ(tree.headerItem()->text(1), QStringLiteral("Netto"));
    // Amounts and counts are aligned right and texts left, already in the header.
    EXPECT_EQ(tree.headerItem()->data(1, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    EXPECT_EQ(tree.headerItem()->data(4, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    EXPECT_EQ(tree.headerItem()->data(0, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    // The minimum depends on the column's kind, 80 for an amount and 60 for a date.
    EXPECT_EQ(MinimalnaSzerokoscKolumny(&tree, 1), 80);
    EXPECT_EQ(MinimalnaSzerokoscKolumny(&tree, 3), 60);
    EXPECT_TRUE(KolumnaTylkoDoOdczytu(&tree, 2));
    // The minimum also holds for later resizing: a request for 10 ends at 80.
    tree.header()->resizeSection(1, 10);
    EXPECT_EQ(tree.columnWidth(1), 80);

    // A second call replaces the columns. The last argument is added to each given width: 50 + 5 =
    // 55 and 70 + 5 = 75. With widths given, the amount column has no minimum of 80 any more, so
    // 75 is kept.
    UtworzKolumnyDrzewa(&tree, {{QStringLiteral("A"), std::nullopt}, {QStringLiteral("B"), KolumnaKwota}},
                        QList<int>{50, 70}, 5);
    ASSERT_EQ(tree.columnCount(), 2);
    EXPECT_EQ(tree.columnWidth(0), 55);
    EXPECT_EQ(tree.columnWidth(1), 75);
    EXPECT_EQ(MinimalnaSzerokoscKolumny(&tree, 1), 0);

    // A heading wider than the width given or the kind's minimum widens its
    // column; one on two lines by its longer line.
    const QString dlugi = QStringLiteral("Do wyrejestrowania netto");
    const QString dwaWiersze = QStringLiteral("Nazwa firmy\nNazwa środka trwałego");
    // Runs once with widths that are too small (40 + 2 = 42) and once without any, as the heading
    // must win in both cases. The streamed flag tells which round failed.
    for (const std::optional<QList<int>>& szerokosci : {std::optional<QList<int>>(QList<int>{40, 40}),
                                                        std::optional<QList<int>>()}) {
        UtworzKolumnyDrzewa(&tree, {{dlugi, KolumnaKwota}, {dwaWiersze, std::nullopt}}, szerokosci, 2);
        const QFontMetrics miara(tree.header()->font());
        EXPECT_GE(tree.columnWidth(0), miara.horizontalAdvance(dlugi)) << szerokosci.has_value();
        EXPECT_GE(tree.columnWidth(1), miara.horizontalAdvance(QStringLiteral("Nazwa środka trwałego")))
            << szerokosci.has_value();
        // The header's own size hint is needed too, as the bare text width leaves out whatever
        // space the header adds around it.
        EXPECT_GE(tree.columnWidth(0), tree.header()->sectionSizeHint(0));
    }
}

TEST_F(TreeGrid, RowsGoUnderTheirParentsAndKindsAboveZeroWithoutAList)
{
    wypelnij();
    // The rows of kind 0 and -1 are missing: without a list only kinds above zero become nodes.
    EXPECT_EQ(tekstyWezlow(tree), (QStringList{QStringLiteral("23%"), QStringLiteral("  FV 1"),
                                               QStringLiteral("  FV 2"), QStringLiteral("8%"),
                                               QStringLiteral("  FV 3")}));
    QTreeWidgetItem* fv1 = tree.topLevelItem(0)->child(0);
    EXPECT_EQ(plain(fv1->text(1)), QStringLiteral("100,00"));
    // A data column without a kind code is an amount.
    EXPECT_EQ(plain(fv1->text(2)), QStringLiteral("23,00"));
    EXPECT_EQ(fv1->text(3), QStringLiteral("2024-05-02"));
    EXPECT_EQ(fv1->text(4), QStringLiteral("1"));
    // The node keeps its row's id and kind beside the texts, which the search and the hiding tests
    // rely on. The state image of this row has the same number as its kind, 2.
    ASSERT_NE(DaneWiersza(fv1), nullptr);
    EXPECT_EQ(DaneWiersza(fv1)->Id, 11);
    EXPECT_EQ(DaneWiersza(fv1)->Rodzaj, 2);
    EXPECT_EQ(IndeksObrazkaStanu(fv1), 2);
}

TEST_F(TreeGrid, AnAcceptedKindListDecidesInstead)
{
    // The list takes in kind 0, which the default rule rejects, and shuts out kind 2, so the
    // documents vanish and the rates stand alone.
    wypelnij(QStringList{QStringLiteral("1"), QStringLiteral("0")});
    EXPECT_EQ(tekstyWezlow(tree), (QStringList{QStringLiteral("23%"), QStringLiteral("8%"), QStringLiteral("zero")}));
}

TEST_F(TreeGrid, ZeroRowsAreHiddenWhileTheirParentWithANonZeroChildStays)
{
    wypelnij();
    // Filling only marks the rows in Ukryj; this call hides the marked ones, so it has to come
    // after the filling.
    UkryjWezlyZFlaga(&tree);
    // FV 2 and FV 3 go although they have dates and counts: only the amounts decide. 23% has zeros
    // of its own but stays for FV 1, while 8% has no child with an amount and goes too.
    EXPECT_EQ(tekstyWezlow(tree, true), (QStringList{QStringLiteral("23%"), QStringLiteral("  FV 1")}));
    EXPECT_FALSE(DaneWiersza(tree.topLevelItem(0))->Ukryj);
    EXPECT_TRUE(DaneWiersza(tree.topLevelItem(1))->Ukryj);
}

TEST_F(TreeGrid, AllZeroAmountColumnsAreHidden)
{
    wypelnij();
    const QString f = QStringLiteral("# ##0.00");
    // The 100,00 of FV 1 is enough to keep the column.
    EXPECT_FALSE(KolumnaPustaLubZerowa(&tree, 1, f));
    // Only FV 1 has a tax amount; remove it and the column reads all "0,00".
    tree.topLevelItem(0)->child(0)->setText(2, QStringLiteral("0,00"));
    EXPECT_TRUE(KolumnaPustaLubZerowa(&tree, 2, f));
    UkryjKolumnyZerowe(&tree, f);
    EXPECT_FALSE(tree.isColumnHidden(0));
    EXPECT_FALSE(tree.isColumnHidden(1));
    EXPECT_TRUE(tree.isColumnHidden(2));
    EXPECT_FALSE(tree.isColumnHidden(3));
    tree.topLevelItem(1)->child(0)->setText(2, QStringLiteral("0,01"));
    // A second run shows the column again, as the call sets the state both ways; one cell of 0,01
    // is enough.
    UkryjKolumnyZerowe(&tree, f);
    EXPECT_FALSE(tree.isColumnHidden(2));
}

TEST_F(TreeGrid, FindByIdStopsAboveTheStartLevel)
{
    wypelnij();
    QTreeWidgetItem* rate23 = tree.topLevelItem(0);
    QTreeWidgetItem* fv2 = rate23->child(1);
    // Without a start node the whole tree is searched, children included.
    EXPECT_EQ(ZnajdzWezelWgId(&tree, 21), tree.topLevelItem(1)->child(0));
    // The search runs forward from the start node, here from FV 1 to its next sibling.
    EXPECT_EQ(ZnajdzWezelWgId(&tree, 12, rate23->child(0)), fv2);
    // The start node itself can be the match.
    EXPECT_EQ(ZnajdzWezelWgId(&tree, 12, fv2), fv2);
    // From FV 2 the search ends at the next rate, a level above.
    EXPECT_EQ(ZnajdzWezelWgId(&tree, 21, fv2), nullptr);
    EXPECT_EQ(ZnajdzWezelWgId(&tree, 99), nullptr);
}

TEST_F(TreeGrid, SelectByUnderlinedText)
{
    wypelnij();
    // Only the part between the underline tags is compared, so the search text is "V 3" and not
    // the full name.
    tree.topLevelItem(1)->child(0)->setText(0, QStringLiteral("F<u>V 3</u>"));
    ZaznaczWezelWgTekstu(QStringLiteral("V 3"), &tree);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(1)->child(0));
    // Clearing the selection first makes the check below meaningful. FV 1 has no underlined part,
    // so even its exact text selects nothing.
    tree.setCurrentItem(nullptr);
    ZaznaczWezelWgTekstu(QStringLiteral("FV 1"), &tree);
    EXPECT_EQ(tree.currentItem(), nullptr);
}

TEST_F(TreeGrid, ExpandToALevel)
{
    // A single chain puts the nodes at levels 0, 1, 2 and 3; the last has no children, so its
    // expansion is not checked.
    TFlyTreeNode* a = tree.AddChild(nullptr, QStringLiteral("a"));
    TFlyTreeNode* b = tree.AddChild(a, QStringLiteral("b"));
    TFlyTreeNode* c = tree.AddChild(b, QStringLiteral("c"));
    tree.AddChild(c, QStringLiteral("d"));
    // Level -1 sets no limit, so the whole chain opens.
    RozwinDrzewoDoPoziomu(&tree, true, -1, nullptr);
    EXPECT_TRUE(a->isExpanded() && b->isExpanded() && c->isExpanded());
    // Level 1 leaves open only what is needed to show nodes of that level: a (level 0) stays open,
    // b and c are closed. The call therefore also collapses nodes that were open before.
    UstawRozwiniecieDoPoziomu(&tree, 1);
    EXPECT_TRUE(a->isExpanded());
    EXPECT_FALSE(b->isExpanded());
    EXPECT_FALSE(c->isExpanded());
    RozwinDrzewoDoPoziomu(&tree, false, -1, nullptr);
    EXPECT_FALSE(b->isExpanded());
    // At level 0 even the top-level node is closed.
    UstawRozwiniecieDoPoziomu(&tree, 0);
    EXPECT_FALSE(a->isExpanded());
}

TEST(CheckColumn, ParentsFollowTheirChildren)
{
    struct Case { QStringList children; QString parentBefore; QString result; QString parentAfter; };
    // Children that are all on give 1, all off 0, and a mixture or a child that is itself 2 gives
    // 2. "True" and "False" count as 1 and 0. With no children, or with a value it does not know
    // such as "x", the result is cleared and the parent keeps its text.
    const Case cases[] = {
        {{QStringLiteral("1"), QStringLiteral("0")}, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")},
        {{QStringLiteral("True"), QStringLiteral("1")}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")},
        {{QStringLiteral("False"), QString()}, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")},
        {{QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")},
        {{}, QStringLiteral("True"), QString(), QStringLiteral("True")},
        {{QStringLiteral("x")}, QStringLiteral("1"), QString(), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        // Names the case by its children, since a failure inside the loop would otherwise show
        // only the line.
        SCOPED_TRACE(c.children.join(u',').toStdString());
        TFlyTreeView tree;
        tree.setColumnCount(2);
        TFlyTreeNode* rodzic = tree.AddChild(nullptr, QStringLiteral("r"));
        rodzic->setText(1, c.parentBefore);
        for (const QString& s : c.children)
            tree.AddChild(rodzic, s)->setText(1, s);
        // Starts from a value that no case expects, so a result left unwritten cannot pass.
        QString wynik = QStringLiteral("?");
        PrzeliczStanWezla(rodzic, 1, wynik);
        EXPECT_EQ(wynik, c.result);
        EXPECT_EQ(rodzic->text(1), c.parentAfter);
    }
}

TEST(CheckColumn, SelectedNodeGoesToItsSubtreeAndAncestorsAgree)
{
    TFlyTreeView tree;
    tree.setColumnCount(2);
    TFlyTreeNode* gora = tree.AddChild(nullptr, QStringLiteral("gora"));
    TFlyTreeNode* a = tree.AddChild(gora, QStringLiteral("a"));
    TFlyTreeNode* a1 = tree.AddChild(a, QStringLiteral("a1"));
    TFlyTreeNode* a2 = tree.AddChild(a, QStringLiteral("a2"));
    TFlyTreeNode* b = tree.AddChild(gora, QStringLiteral("b"));
    // A known value in each node is needed, as a parent's state is worked out from the texts of
    // its children.
    for (TFlyTreeNode* n : {gora, a, a1, a2, b})
        n->setText(1, QStringLiteral("0"));
    a->setText(1, QStringLiteral("1"));
    tree.setCurrentItem(a);
    // The current node's value is first copied to its subtree, so a1 and a2 become 1; then the
    // ancestors are recalculated. gora has a on and b off, hence 2.
    UzgodnijZaznaczenieWKolumnie(&tree, 1);
    EXPECT_EQ(a1->text(1), QStringLiteral("1"));
    EXPECT_EQ(a2->text(1), QStringLiteral("1"));
    EXPECT_EQ(a->text(1), QStringLiteral("1"));
    EXPECT_EQ(gora->text(1), QStringLiteral("2"));
    // b is a leaf, so its own value stands; with both children on, gora turns from 2 to 1.
    b->setText(1, QStringLiteral("1"));
    tree.setCurrentItem(b);
    UzgodnijZaznaczenieWKolumnie(&tree, 1);
    EXPECT_EQ(gora->text(1), QStringLiteral("1"));
    // A change in a leaf climbs two levels: a becomes mixed, 2, and a child with 2 makes gora 2 as
    // well, although b is still 1.
    a2->setText(1, QStringLiteral("0"));
    tree.setCurrentItem(a2);
    UzgodnijZaznaczenieWKolumnie(&tree, 1);
    EXPECT_EQ(a->text(1), QStringLiteral("2"));
    EXPECT_EQ(gora->text(1), QStringLiteral("2"));
}

TEST(NodeVisibility, ByTagOrAll)
{
    TFlyTreeView tree;
    TFlyTreeNode* a = tree.AddChild(nullptr, QStringLiteral("a"));
    TFlyTreeNode* b = tree.AddChild(a, QStringLiteral("b"));
    TFlyTreeNode* c = tree.AddChild(nullptr, QStringLiteral("c"));
    UstawTagWezla(b, 7);
    // Only the node with tag 7 is hidden; its parent and the untagged nodes stay as they were.
    UstawWidocznoscWezlow(&tree, false, 7);
    EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(a->isHidden() || c->isHidden());
    // -1 stands for every node, whatever its tag.
    UstawWidocznoscWezlow(&tree, false, -1);
    EXPECT_TRUE(a->isHidden() && b->isHidden() && c->isHidden());
    // No node carries -2 and it has no special meaning, so nothing changes.
    UstawWidocznoscWezlow(&tree, true, -2);
    EXPECT_TRUE(a->isHidden());
    UstawWidocznoscWezlow(&tree, true, -1);
    EXPECT_FALSE(a->isHidden() || b->isHidden() || c->isHidden());
    // Tag 0 is every node without a tag of its own.
    UstawWidocznoscWezlow(&tree, false, 0);
    EXPECT_TRUE(a->isHidden() && c->isHidden());
    // isHidden() reads the item's own flag, so b with its tag 7 counts as shown even under the
    // hidden a.
    EXPECT_FALSE(b->isHidden());
}

TEST(ColumnWidths, NeverNarrowerThanTheCaption)
{
    TFlyTreeView tree;
    UtworzKolumnyDrzewa(&tree, {{QStringLiteral("Kwota podatku należnego"), KolumnaKwota}});
    tree.AddChild(nullptr, QStringLiteral("1"));
    UstawMinimalneSzerokosciKolumn(&tree);
    // Setting the widths must leave the rows in place.
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_GE(MinimalnaSzerokoscKolumny(&tree, 0),
              tree.fontMetrics().horizontalAdvance(QStringLiteral("Kwota podatku należnego")));
    // The caption's width is kept as the minimum, so squeezing the column to 5 brings it back to
    // that width.
    tree.header()->resizeSection(0, 5);
    EXPECT_EQ(tree.columnWidth(0), MinimalnaSzerokoscKolumny(&tree, 0));
}

TEST(CharactersInWidth, CountsWholeWs)
{
    const QFont czcionka(QStringLiteral("Monospace"), 10);
    const QFontMetrics miara(czcionka);
    const int w = miara.horizontalAdvance(QStringLiteral("W"));
    // The width is divided by that of one W and rounded down: one pixel short of a W gives 0.
    EXPECT_EQ(PoliczZnakiWSzerokosci(miara, w - 1), 0);
    EXPECT_EQ(PoliczZnakiWSzerokosci(miara, 0), 0);
    EXPECT_EQ(PoliczZnakiWSzerokosci(miara, miara.horizontalAdvance(QString(12, u'W'))), 12);
    TFlyTreeView tree;
    tree.setColumnCount(2);
    // The spare pixel must not count as a ninth character.
    tree.setColumnWidth(1, miara.horizontalAdvance(QString(8, u'W')) + 1);
    EXPECT_EQ(PoliczZnakiKolumny(miara, &tree, 1), 8);
    // A hidden column has room for no characters, which lets a caller skip it when printing.
    tree.setColumnHidden(1, true);
    EXPECT_EQ(PoliczZnakiKolumny(miara, &tree, 1), 0);
}

TEST(TaggedTree, TagsFollowCreationOrderAndStartAgainAfterClearing)
{
    TFlyTreeView t;
    // Clearing also restarts the tag numbering, so it is called before the first node is added.
    WyczyscDrzewoTagowane(&t);
    TFlyTreeNode* a = DodajWezelTagowany(&t, nullptr, QStringLiteral("a"));
    TFlyTreeNode* a1 = DodajWezelTagowany(&t, a, QStringLiteral("a1"));
    TFlyTreeNode* b = DodajWezelTagowany(&t, nullptr, QStringLiteral("b"));
    EXPECT_EQ(TagWezla(a), 0);
    // Tags follow the order of creation, not the level: a child added between two top-level nodes
    // takes the number between theirs.
    EXPECT_EQ(TagWezla(a1), 1);
    EXPECT_EQ(TagWezla(b), 2);
    EXPECT_EQ(WezelWgTagu(&t, 2), b);
    // Tags 0 to 2 are in use, so 3 finds nothing and gives null.
    EXPECT_EQ(WezelWgTagu(&t, 3), nullptr);
    WyczyscDrzewoTagowane(&t);
    EXPECT_EQ(t.topLevelItemCount(), 0);
    TFlyTreeNode* c = DodajWezelTagowany(&t, nullptr, QStringLiteral("c"));
    EXPECT_EQ(TagWezla(c), 0);
    UstawIndeksObrazkaStanu(c, 2);
    EXPECT_EQ(IndeksObrazkaStanu(c), 2);
}

TEST(TaggedTree, DisplayedRowsAreThoseBelowExpandedRowsInOrder)
{
    TFlyTreeView t;
    WyczyscDrzewoTagowane(&t);
    TFlyTreeNode* a = DodajWezelTagowany(&t, nullptr, QStringLiteral("a"));
    TFlyTreeNode* a1 = DodajWezelTagowany(&t, a, QStringLiteral("a1"));
    DodajWezelTagowany(&t, a1, QStringLiteral("a11"));
    TFlyTreeNode* a2 = DodajWezelTagowany(&t, a, QStringLiteral("a2"));
    TFlyTreeNode* b = DodajWezelTagowany(&t, nullptr, QStringLiteral("b"));
    DodajWezelTagowany(&t, b, QStringLiteral("b1"));
    TFlyTreeNode* c = DodajWezelTagowany(&t, nullptr, QStringLiteral("c"));
    // The rows are collected afresh on each call, because the result depends on what is expanded
    // and hidden at that moment.
    auto teksty = [&t] {
        QStringList w;
        for (QTreeWidgetItem* i : WyswietloneWiersze(&t))
            w << i->text(0);
        return w;
    };
    // New nodes start collapsed, so only the top level is displayed.
    EXPECT_EQ(teksty(), (QStringList{"a", "b", "c"}));
    a->setExpanded(true);
    EXPECT_EQ(teksty(), (QStringList{"a", "a1", "a2", "b", "c"}));
    // Opening a1 puts a11 straight after it. a2 and c are hidden and drop out although nothing
    // above them is collapsed.
    a1->setExpanded(true);
    a2->setHidden(true);
    c->setHidden(true);
    EXPECT_EQ(teksty(), (QStringList{"a", "a1", "a11", "b"}));
    // A collapsed parent hides its expanded child's rows too.
    a->setExpanded(false);
    EXPECT_EQ(teksty(), (QStringList{"a", "b"}));
}

// How a result window prints its tree: the visible rows, each a line of
// the visible columns in their widths in characters.
TEST_F(TreeGrid, VisibleRowsPrintAsFixedWidthLines)
{
    // The rows are filled first, since both hiding calls work on their marks and texts. Both
    // amount columns have a value in FV 1, so they stay.
    wypelnij();
    UkryjWezlyZFlaga(&tree);
    UkryjKolumnyZerowe(&tree, QStringLiteral("# ##0.00"));
    QTextEdit memo;
    DodajLinieRichEdit(&memo, QStringLiteral("Zestawienie"), Qt::black, {}, 0, TNumeracja::Brak, Qt::AlignLeft);
    LiniaDrzewa naglowek;
    // The two ones give the empty line before and after the heading in the expected text.
    naglowek.Styl = StylLiniiDrzewa{TStylCzcionki{true}, 1, 1};
    // A negative width pads on the right, a positive one on the left: "Stawka" in 8 and "Netto" in
    // 10 leave 2 + 5 = 7 spaces between them.
    naglowek.Komorki = {{QStringLiteral("Stawka"), -8}, {QStringLiteral("Netto"), 10}};
    DopiszDrzewoDoRichEdit(&memo, naglowek);
    // The widths match the tree's columns by position. The 0 drops the date column, so no date is
    // printed.
    const QList<int> szerokosci{-8, 10, 8, 0, 4};
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        // The iterator also visits hidden nodes, so they have to be skipped here.
        if ((*it)->isHidden())
            continue;
        LiniaDrzewa l;
        // A hidden column gets width 0 and prints nothing, yet keeps its place, so the indexes of
        // tree and widths stay in step.
        for (int k = 0; k < tree.columnCount(); ++k)
            l.Komorki << KomorkaLinii{plain((*it)->text(k)), tree.isColumnHidden(k) ? 0 : szerokosci[k]};
        DopiszDrzewoDoRichEdit(&memo, l);
    }
    const QStringList linie = memo.toPlainText().split(u'\n');
    // In the first row "23%" is filled to 8 and "0,00" to 10 characters, so 5 + 6 = 11 spaces
    // stand between them.
    EXPECT_EQ(linie, (QStringList{QStringLiteral("Zestawienie"), QString(), QStringLiteral("Stawka       Netto"),
                                  QString(), QStringLiteral("23%           0,00    0,00   0"),
                                  QStringLiteral("FV 1        100,00   23,00   1")}));
    // The heading line is bold, the rows are not.
    QTextBlock b = memo.document()->begin();
    while (b.isValid() && !b.text().startsWith(QStringLiteral("Stawka")))
        b = b.next();
    // Stops the test if the heading was not found, as the fragments read below need a valid block.
    ASSERT_TRUE(b.isValid());
    EXPECT_TRUE(b.begin().fragment().charFormat().font().bold());
    // The first next() is the empty line under the heading, the second the 23% row.
    EXPECT_FALSE(b.next().next().begin().fragment().charFormat().font().bold());
}

} // namespace
} // namespace qx

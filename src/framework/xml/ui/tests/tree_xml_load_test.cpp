// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/xml/tree_xml_load.h"

#include "framework/xml/command_xml.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Exercises the tree loader through a small derived loader that gives every node a counted data
// object and logs both hooks. The fixture maps six attributes and the sample document supplies
// five elements, from which the tests check nesting, texts, slots and hook order. Refusals show
// what an interrupted load leaves behind. The live-object count is static and shared by all tests,
// so its totals hold only once the trees of earlier tests are gone.
struct Liability : TFlyTreeNodeData {
    // Three slots, so the data indices mapped in these tests have to stay within 0 to 2; StoreData
    // does not check them.
    QVariant values[3];
    static int alive;
    Liability() { ++alive; }
    ~Liability() override { --alive; }
};
int Liability::alive = 0;

// A loader in the manner of the SMS list's: each node gets a Liability;
// it can be told to refuse a node or a value.
class TestLoad : public TFlyTreeXMLLoad {
public:
    using TFlyTreeXMLLoad::TFlyTreeXMLLoad;
    QString refuseNode;    // InitNode refuses the element with this Nazwa
    QString refuseValue;   // StoreData refuses this value
    // Log of hook calls in the order made; it is never cleared, so a second load appends to it.
    QStringList calls;

protected:
    // The data object is attached before the decision, so even a refused node carries one.
    bool InitNode(const QDomElement& element, TFlyTreeNode* node) override
    {
        calls << QStringLiteral("init ") + element.attribute(QStringLiteral("Nazwa"));
        node->SetData(std::make_unique<Liability>());
        // The isEmpty test matters for elements without a Nazwa: their attribute reads as an empty
        // string, which would otherwise equal an unset refuseNode.
        return refuseNode.isEmpty() || element.attribute(QStringLiteral("Nazwa")) != refuseNode;
    }
    bool StoreData(int dataIndex, TFlyTreeNodeData* data, const QVariant& value) override
    {
        calls << QStringLiteral("store %1=%2").arg(dataIndex).arg(value.toString());
        // The cast holds because InitNode puts a Liability on each node before any value is
        // stored. The value is kept even when the next line refuses it.
        static_cast<Liability*>(data)->values[dataIndex] = value;
        return refuseValue.isEmpty() || value.toString() != refuseValue;
    }
};

// Five elements on three levels: Kowalski with PIT-5 and ZUS, Wysyłka under PIT-5, and Nowak. The
// attributes differ from element to element, and the XML comment between the two U rows must not
// produce a node.
const char* const kDoc =
    "<ROOT>"
    "<U Nazwa=\"Kowalski\" Firma=\"ABC\">"
    "<Z Nazwa=\"PIT-5\" Dokument=\"PIT-5/03\" Kwota_Aktualna=\"-1234.5\" Telefon=\"600100200\">"
    "<S Nazwa=\"Wysyłka\" ID_Wysylki=\"7\"/>"
    "</Z>"
    "<Z Nazwa=\"ZUS\" Kwota_Aktualna=\"10\"/>"
    "</U>"
    "<!-- a comment is no row -->"
    "<U Nazwa=\"Nowak\"/>"
    "</ROOT>";

// Meant for nodes filled by TestLoad; for any other item Node gives nullptr or the data is of
// another kind.
Liability* data(QTreeWidgetItem* item)
{
    return static_cast<Liability*>(TFlyTreeView::Node(item)->Data());
}

class TreeLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Columns 0 to 3 are the ones map() writes to.
        tree.setColumnCount(4);
    }
    // The order here is the order in which values are applied to a node. The refusal test depends
    // on Telefon coming after Kwota_Aktualna.
    void map(TestLoad& load)
    {
        load.AddColumn(0, QStringLiteral("Nazwa"));
        load.AddColumn(1, QStringLiteral("Firma"));
        load.AddColumn(2, QStringLiteral("Dokument"));
        load.AddData(0, QStringLiteral("Kwota_Aktualna"));
        load.Add(3, 1, QStringLiteral("Telefon"));   // both targets
        load.AddData(2, QStringLiteral("ID_Wysylki"));
    }
    TFlyTreeView tree;
};

TEST_F(TreeLoad, RowsNestAsInTheDocumentWithMappedColumnsAndData)
{
    TestLoad load(&tree, ParsujXML(QString::fromUtf8(kDoc)));
    map(load);
    load.Load(false);

    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* kowalski = tree.topLevelItem(0);
    EXPECT_EQ(kowalski->text(0), QStringLiteral("Kowalski"));
    EXPECT_EQ(kowalski->text(1), QStringLiteral("ABC"));
    ASSERT_EQ(kowalski->childCount(), 2);
    QTreeWidgetItem* pit = kowalski->child(0);
    EXPECT_EQ(pit->text(0), QStringLiteral("PIT-5"));
    EXPECT_EQ(pit->text(2), QStringLiteral("PIT-5/03"));
    EXPECT_EQ(pit->text(3), QStringLiteral("600100200"));
    // Values reach the slots as text, not as numbers, so the comparison is with the attribute's
    // exact spelling.
    EXPECT_EQ(data(pit)->values[0].toString(), QStringLiteral("-1234.5"));
    EXPECT_EQ(data(pit)->values[1].toString(), QStringLiteral("600100200"));
    ASSERT_EQ(pit->childCount(), 1);
    EXPECT_EQ(pit->child(0)->text(0), QStringLiteral("Wysyłka"));
    EXPECT_EQ(data(pit->child(0))->values[2].toString(), QStringLiteral("7"));

    // A row without a mapped attribute: the column empty, the slot untouched.
    QTreeWidgetItem* zus = kowalski->child(1);
    EXPECT_TRUE(zus->text(2).isEmpty());
    EXPECT_FALSE(data(zus)->values[1].isValid());
    EXPECT_EQ(tree.topLevelItem(1)->childCount(), 0);

    EXPECT_TRUE(kowalski->isExpanded());
    EXPECT_TRUE(pit->isExpanded());
    // Each node: init before its values, in document order.
    EXPECT_EQ(load.calls.mid(0, 4), (QStringList{QStringLiteral("init Kowalski"), QStringLiteral("init PIT-5"),
                                                 QStringLiteral("store 0=-1234.5"), QStringLiteral("store 1=600100200")}));
}

TEST_F(TreeLoad, KeepAddsAfterTheExistingRowsAndWithoutItTheTreeIsReplaced)
{
    {
        TestLoad load(&tree, ParsujXML(QString::fromUtf8(kDoc)));
        map(load);
        load.Load(false);
        // Changed between two loads of one loader: the setting applies to the nodes made
        // afterwards, so row 0 stays expanded and row 2, the first of the second load, does not.
        load.AutoExpand = false;
        load.Load(true);
        ASSERT_EQ(tree.topLevelItemCount(), 4);
        EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
        EXPECT_FALSE(tree.topLevelItem(2)->isExpanded());
        EXPECT_EQ(tree.topLevelItem(2)->text(0), QStringLiteral("Kowalski"));
    }
    // The nodes and their data outlive the loader; they go with the rows.
    EXPECT_EQ(Liability::alive, 10);
    TestLoad empty(&tree, ParsujXML(QStringLiteral("<ROOT/>")));
    // An empty root adds nothing when the rows are kept; without keep the tree is cleared all the
    // same, which frees the ten objects.
    empty.Load(true);
    EXPECT_EQ(tree.topLevelItemCount(), 4);
    empty.Load(false);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(Liability::alive, 0);
}

TEST_F(TreeLoad, ARefusalStopsTheLoadAndKeepsTheNodesMadeSoFar)
{
    TestLoad node(&tree, ParsujXML(QString::fromUtf8(kDoc)));
    map(node);
    // ZUS is the second child of Kowalski. Its node stays because it is added before InitNode is
    // asked, and Nowak is never reached, which leaves one top-level row.
    node.refuseNode = QStringLiteral("ZUS");
    node.Load(false);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    ASSERT_EQ(tree.topLevelItem(0)->childCount(), 2);
    EXPECT_TRUE(tree.topLevelItem(0)->child(1)->text(0).isEmpty());   // refused before its values

    TestLoad value(&tree, ParsujXML(QString::fromUtf8(kDoc)));
    map(value);
    // This value belongs to the fourth mapping of PIT-5, so columns 0 to 2 are filled before the
    // stop, while the phone column and the child Wysyłka are not.
    value.refuseValue = QStringLiteral("-1234.5");
    value.Load(false);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* pit = tree.topLevelItem(0)->child(0);
    EXPECT_EQ(pit->childCount(), 0);
    EXPECT_TRUE(pit->text(3).isEmpty());   // the connections after the refused one are not applied
    EXPECT_TRUE(tree.updatesEnabled());
}

TEST_F(TreeLoad, TextThatIsNotXmlFailsBeforeTheTreeIsTouched)
{
    TestLoad good(&tree, ParsujXML(QString::fromUtf8(kDoc)));
    // No mappings are set: the nodes are made nevertheless, just without texts, and that is enough
    // to count them.
    good.Load(false);
    // The constructor accepts the broken text; the parse error comes from Load, ahead of the
    // clearing, so both rows survive although keep is false.
    TestLoad bad(&tree, QStringLiteral("<ROOT><U Nazwa=\"x\"></ROOT>"));
    EXPECT_THROW(bad.Load(false), EXMLDocError);
    EXPECT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_TRUE(tree.updatesEnabled());

    TestLoad text(&tree, QString::fromUtf8(kDoc));
    // Well-formed text works like a parsed document: two kept rows and two new ones make four.
    text.Load(true);
    EXPECT_EQ(tree.topLevelItemCount(), 4);
}

TEST(TreeXmlConnection, DisplayNames)
{
    TFlyTreeView tree;
    TestLoad load(&tree, QDomDocument());
    // Index 0 counts as not set for the display name, although loading does use column 0.
    EXPECT_EQ(load.AddColumn(0, QStringLiteral("Nazwa")).DisplayName(), QStringLiteral("Unknown"));
    EXPECT_EQ(load.AddColumn(1, QStringLiteral("Firma")).DisplayName(), QStringLiteral("Column[1]=XML[Firma]"));
    EXPECT_EQ(load.AddData(3, QStringLiteral("ID_Udzialowca")).DisplayName(),
              QStringLiteral("Data[3]=XML[ID_Udzialowca]"));
    EXPECT_EQ(load.AddData(0, QStringLiteral("Kwota_Aktualna")).DisplayName(), QStringLiteral("Unknown"));
    // Column 0 is passed over and the name falls through to the data index.
    EXPECT_EQ(load.Add(0, 2, QStringLiteral("Telefon")).DisplayName(), QStringLiteral("Data[2]=XML[Telefon]"));
    EXPECT_EQ(load.Connections().Count(), 5);
    TFlyTreeXMLConnection fresh;
    EXPECT_EQ(fresh.Attribute, QStringLiteral("0"));
    EXPECT_FALSE(fresh.ColumnIndex.has_value());
    EXPECT_FALSE(fresh.DataIndex.has_value());
    // A document without a root leaves the tree as it is.
    tree.AddChild(nullptr, QStringLiteral("stary"));
    // The loader was given a null document, so there is no root to walk and the existing row stays
    // alone.
    load.Load(true);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
}

} // namespace
} // namespace qx

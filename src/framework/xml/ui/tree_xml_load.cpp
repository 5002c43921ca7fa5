// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/xml/tree_xml_load.h"

#include "framework/xml/command_xml.h"

namespace qx {

// Fills a tree widget from an XML document by walking its elements depth first. Load parses the
// text if need be, suspends painting, clears the tree unless told to keep it, and hands the root
// to fill, which makes a node per element, lets the derived class attach data, applies the
// mappings and recurses. A false from either hook travels up through the recursion and ends the
// load.
TFlyTreeView::TFlyTreeView(QWidget* parent) : QTreeWidget(parent)
{
}

// The node passes to its parent item or to the tree, which deletes it; the returned pointer is for
// use, not for ownership.
TFlyTreeNode* TFlyTreeView::AddChild(TFlyTreeNode* parent, const QString& text)
{
    auto* node = new TFlyTreeNode;
    node->setText(0, text);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

void TFlyTreeView::BeginUpdate()
{
    if (updates_++ == 0)
        setUpdatesEnabled(false);
}

void TFlyTreeView::EndUpdate()
{
    // A surplus EndUpdate is ignored instead of taking the counter below zero, which would keep
    // the next BeginUpdate from suspending painting.
    if (updates_ > 0 && --updates_ == 0)
        setUpdatesEnabled(true);
}

QString TFlyTreeXMLConnection::DisplayName() const
{
    // A non-zero column wins over a data index, so a mapping with both shows its column.
    if (ColumnIndex.value_or(0) != 0)
        return QStringLiteral("Column[%1]=XML[%2]").arg(*ColumnIndex).arg(Attribute);
    if (DataIndex.value_or(0) != 0)
        return QStringLiteral("Data[%1]=XML[%2]").arg(*DataIndex).arg(Attribute);
    return QStringLiteral("Unknown");
}

TFlyTreeXMLConnection& TFlyTreeXMLConnections::Add()
{
    // Held through pointers so that references handed out earlier stay valid when the vector
    // grows.
    items_.push_back(std::make_unique<TFlyTreeXMLConnection>());
    return *items_.back();
}

TFlyTreeXMLLoad::TFlyTreeXMLLoad(TFlyTreeView* tree, QDomDocument document)
    : tree_(tree), document_(std::move(document))
{
}

TFlyTreeXMLLoad::TFlyTreeXMLLoad(TFlyTreeView* tree, QString documentText)
    : tree_(tree), text_(std::move(documentText))
{
}

TFlyTreeXMLLoad::~TFlyTreeXMLLoad() = default;

TFlyTreeXMLConnection& TFlyTreeXMLLoad::Add(int columnIndex, int dataIndex, const QString& attribute)
{
    TFlyTreeXMLConnection& c = connections_.Add();
    c.ColumnIndex = columnIndex;
    c.DataIndex = dataIndex;
    c.Attribute = attribute;
    return c;
}

TFlyTreeXMLConnection& TFlyTreeXMLLoad::AddColumn(int columnIndex, const QString& attribute)
{
    TFlyTreeXMLConnection& c = connections_.Add();
    c.ColumnIndex = columnIndex;
    c.Attribute = attribute;
    return c;
}

TFlyTreeXMLConnection& TFlyTreeXMLLoad::AddData(int dataIndex, const QString& attribute)
{
    TFlyTreeXMLConnection& c = connections_.Add();
    c.DataIndex = dataIndex;
    c.Attribute = attribute;
    return c;
}

void TFlyTreeXMLLoad::Load(bool keep)
{
    // Parsed per load and let go after it, as an inactive document is
    // activated only for the load.
    QDomDocument parsed = text_ ? ParsujXML(*text_) : QDomDocument();
    const QDomDocument& document = text_ ? parsed : document_;

    // Ends the update on every way out, including an exception thrown by a hook; otherwise the
    // tree would stay frozen.
    struct Update {
        TFlyTreeView* tree;
        ~Update() { tree->EndUpdate(); }
    };
    tree_->BeginUpdate();
    Update update{tree_};
    if (!keep)
        tree_->clear();
    const QDomElement root = document.documentElement();
    if (!root.isNull())
        fill(root, nullptr);
}

bool TFlyTreeXMLLoad::fill(const QDomElement& parentElement, TFlyTreeNode* parentNode)
{
    for (QDomElement element = parentElement.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        // Added before InitNode is asked, so a refused node remains in the tree, with empty text.
        TFlyTreeNode* node = tree_->AddChild(parentNode, QString());
        if (!InitNode(element, node))
            return false;
        node->setExpanded(AutoExpand);
        for (int i = 0; i < connections_.Count(); ++i) {
            const TFlyTreeXMLConnection& c = connections_.Items(i);
            // A missing attribute leaves column and slot alone, whereas an empty one is written as
            // an empty text.
            if (!element.hasAttribute(c.Attribute))
                continue;
            const QString value = element.attribute(c.Attribute);
            if (c.ColumnIndex)
                node->setText(*c.ColumnIndex, value);
            if (c.DataIndex && !StoreData(*c.DataIndex, node->Data(), QVariant(value)))
                return false;
        }
        // Again once the children are there: a view expands only a node
        // that has some.
        const bool further = fill(element, node);
        node->setExpanded(AutoExpand);
        if (!further)
            return false;
    }
    return true;
}

} // namespace qx

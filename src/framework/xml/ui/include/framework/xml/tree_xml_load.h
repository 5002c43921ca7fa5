// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDomDocument>
#include <QTreeWidget>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

// A tree filled from an XML document (typically TADOCommandXML::ExecuteXML):
// every child element of the root (a row) becomes a top-level node, every
// element nested in a row a child node, and chosen attributes go into
// columns of the node or into slots of the node's data object. What that
// object is and how a value is stored in it is the derived loader's.
namespace qx {

// The data a node carries; a derived loader makes its own kind. Owned by
// the node and freed with it.
class TFlyTreeNodeData {
public:
    virtual ~TFlyTreeNodeData() = default;
};

// A node of the tree: columns of text and its data object.
class TFlyTreeNode : public QTreeWidgetItem {
public:
    TFlyTreeNode() = default;
    TFlyTreeNodeData* Data() const { return data_.get(); }
    void SetData(std::unique_ptr<TFlyTreeNodeData> data) { data_ = std::move(data); }

private:
    std::unique_ptr<TFlyTreeNodeData> data_;
};

// The tree-grid: a QTreeWidget whose nodes are TFlyTreeNode.
class TFlyTreeView : public QTreeWidget {
public:
    explicit TFlyTreeView(QWidget* parent = nullptr);

    // A new node with the text in column 0, under the parent or at the top
    // level for nullptr, after the existing ones.
    TFlyTreeNode* AddChild(TFlyTreeNode* parent, const QString& text);
    // The node of an item; nullptr for an item not made by AddChild.
    static TFlyTreeNode* Node(QTreeWidgetItem* item) { return dynamic_cast<TFlyTreeNode*>(item); }

    // Updates nest; painting resumes at the outermost end.
    void BeginUpdate();
    void EndUpdate();

private:
    int updates_ = 0;
};

// One mapping of an attribute to a column and/or a data slot.
class TFlyTreeXMLConnection {
public:
    std::optional<int> ColumnIndex;
    std::optional<int> DataIndex;
    QString Attribute = QStringLiteral("0");

    // "Column[1]=XML[Firma]", "Data[2]=XML[Telefon]" or "Unknown" (an empty
    // index counts as 0).
    QString DisplayName() const;
};

// The mappings, in the order added; owned by the loader.
class TFlyTreeXMLConnections {
public:
    TFlyTreeXMLConnection& Add();
    int Count() const { return int(items_.size()); }
    TFlyTreeXMLConnection& Items(int index) { return *items_.at(size_t(index)); }
    const TFlyTreeXMLConnection& Items(int index) const { return *items_.at(size_t(index)); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TFlyTreeXMLConnection>> items_;
};

class TFlyTreeXMLLoad {
public:
    // The tree is not owned; the document is kept until the loader goes.
    TFlyTreeXMLLoad(TFlyTreeView* tree, QDomDocument document);
    // A document given as text, parsed when Load runs: text that is not
    // well-formed XML throws EXMLDocError before the tree is touched.
    TFlyTreeXMLLoad(TFlyTreeView* tree, QString documentText);
    virtual ~TFlyTreeXMLLoad();
    TFlyTreeXMLLoad(const TFlyTreeXMLLoad&) = delete;
    TFlyTreeXMLLoad& operator=(const TFlyTreeXMLLoad&) = delete;

    TFlyTreeXMLConnections& Connections() { return connections_; }
    bool AutoExpand = true;

    TFlyTreeXMLConnection& Add(int columnIndex, int dataIndex, const QString& attribute);
    TFlyTreeXMLConnection& AddColumn(int columnIndex, const QString& attribute);
    TFlyTreeXMLConnection& AddData(int dataIndex, const QString& attribute);

    // Fills the tree: with keep false it is cleared first, with keep true
    // the new nodes follow the existing ones. A load a derived class stops
    // keeps the nodes made so far.
    void Load(bool keep);

protected:
    // Every new node, before any mapped value: attach its data here. False
    // stops the whole load (the node stays).
    virtual bool InitNode(const QDomElement& element, TFlyTreeNode* node) = 0;
    // One mapped value into the node's data at the index. False stops the
    // whole load.
    virtual bool StoreData(int dataIndex, TFlyTreeNodeData* data, const QVariant& value) = 0;

private:
    bool fill(const QDomElement& parentElement, TFlyTreeNode* parentNode);

    TFlyTreeView* tree_;
    QDomDocument document_;
    std::optional<QString> text_;
    TFlyTreeXMLConnections connections_;
};

} // namespace qx

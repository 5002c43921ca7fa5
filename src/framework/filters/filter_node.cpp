// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/filter_node.h"
#include <algorithm>
#include <functional>

namespace qx {

// Keeps the filter tree as two permanent roots, "Zaznaczone" and "Wszystkie", whose nodes own
// their children and point back to their parents without owning them. Selection is a flag on each
// node, while the tree separately remembers one focused node by raw pointer. Searches, indexes and
// selection changes all go through the same pre-order walk. Code that destroys nodes must
// therefore also repair the focus, as UsunWezel and WyczyscFiltry do by falling back to
// "Wszystkie".
TFilterNode::TFilterNode(QString text, std::unique_ptr<TFilterNodeData> data, int image)
    : Text(std::move(text)), ImageIndex(image), SelectedImageIndex(image), data_(std::move(data))
{
}

int TFilterNode::Level() const
{
    int level = 0;
    // Counts the ancestors, so a root is level 0 and its direct child level 1.
    for (const TFilterNode* p = parent_; p; p = p->parent_)
        ++level;
    return level;
}

TFilterNode* TFilterNode::AddChild(std::unique_ptr<TFilterNode> child, int position)
{
    child->parent_ = this;
    TFilterNode* raw = child.get();
    // A negative position, or one at or past the end, appends. With three children, 1 inserts
    // before the second and 3 appends.
    if (position < 0 || position >= int(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + position, std::move(child));
    return raw;
}

std::unique_ptr<TFilterNode> TFilterNode::TakeChild(TFilterNode* child)
{
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    // Only direct children are found; for any other node the result is null and nothing changes.
    if (it == children_.end())
        return nullptr;
    std::unique_ptr<TFilterNode> taken = std::move(*it);
    children_.erase(it);
    taken->parent_ = nullptr;
    return taken;
}

void TFilterNode::DeleteChildren()
{
    // Destroys the whole subtree. A node does not know the tree's focus, so the caller has to
    // reset it.
    children_.clear();
}

bool TFilterNode::IsAncestorOf(const TFilterNode* node) const
{
    // Starts at the parent, so a node is not its own ancestor; a null node gives false.
    for (const TFilterNode* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this)
            return true;
    return false;
}

// Both roots are made with null data, so code walking the tree must not expect data on every node.
TFilterTree::TFilterTree()
    : zaznaczone_(std::make_unique<TFilterNode>(QStringLiteral("Zaznaczone"), nullptr, 2)),
      wszystkie_(std::make_unique<TFilterNode>(QStringLiteral("Wszystkie"), nullptr, 0))
{
    SelectOnly(wszystkie_.get());
}

std::vector<TFilterNode*> TFilterTree::PreOrder() const
{
    std::vector<TFilterNode*> out;
    std::function<void(TFilterNode*)> walk = [&](TFilterNode* n) {
        out.push_back(n);
        for (const auto& c : n->Children())
            walk(c.get());
    };
    // "Zaznaczone" is always index 0; "Wszystkie" follows its whole subtree, so it is index 1 only
    // while "Zaznaczone" has no children.
    walk(zaznaczone_.get());
    walk(wszystkie_.get());
    return out;
}

int TFilterTree::AbsoluteIndex(const TFilterNode* node) const
{
    const auto all = PreOrder();
    auto it = std::find(all.begin(), all.end(), node);
    return it == all.end() ? -1 : int(it - all.begin());
}

TFilterNode* TFilterTree::NodeAt(int absoluteIndex) const
{
    const auto all = PreOrder();
    return absoluteIndex >= 0 && absoluteIndex < int(all.size()) ? all[absoluteIndex] : nullptr;
}

std::vector<TFilterNode*> TFilterTree::SelectedNodes() const
{
    std::vector<TFilterNode*> out;
    for (TFilterNode* n : PreOrder())
        if (n->Selected)
            out.push_back(n);
    return out;
}

void TFilterTree::SelectOnly(TFilterNode* node)
{
    for (TFilterNode* n : PreOrder())
        n->Selected = false;
    if (node)
        node->Selected = true;
    focused_ = node;
}

void TFilterTree::SetSelected(TFilterNode* node, bool selected)
{
    if (!node)
        return;
    node->Selected = selected;
    // Keeps a multiple selection among siblings: nodes under another parent lose their flag, also
    // when the call is a deselection. The two roots both have a null parent and so count as
    // siblings.
    for (TFilterNode* n : PreOrder())
        if (n != node && n->Selected && n->Parent() != node->Parent())
            n->Selected = false;
    if (selected)
        focused_ = node;
    else if (focused_ == node || (focused_ && !focused_->Selected)) {
        // The focus must not stay on an unselected node, so it moves to the last selected one in
        // pre-order, or to none.
        const auto sel = SelectedNodes();
        focused_ = sel.empty() ? nullptr : sel.back();
    }
}

TFilterNode* TFilterTree::UtworzWezel(TFilterComponent* komponent, TFilterNode* parent,
                                      const QString& text, int wartosc, int rodzaj, int image)
{
    auto data = std::make_unique<TFilterNodeData>();
    data->Wartosc = wartosc;
    data->Komponent = komponent;
    data->Rodzaj = rodzaj;
    data->Nazwa = text;
    auto node = std::make_unique<TFilterNode>(text, std::move(data), image);
    return (parent ? parent : wszystkie_.get())->AddChild(std::move(node));
}

TFilterNode* TFilterTree::DodajWezelWlasnegoFiltra(TFilterNode* parent, const QString& nazwa,
                                                   const QString& text, int image)
{
    TFilterNode* node = UtworzWezel(nullptr, parent, text, 0, WezelWlasnegoFiltra, image);
    // UtworzWezel stored the caption as the name; the filter's own name replaces it, so the two
    // may differ.
    node->Data()->Nazwa = nazwa;
    node->Data()->Flagi |= FlagaGrupy;
    return node;
}

bool TFilterTree::UsunWezel(TFilterNode* node)
{
    // Roots have no parent, which is what protects them from removal.
    if (!node || !node->Parent())
        return false;
    // Both tests have to run before TakeChild, because afterwards the focused or selected node may
    // already be destroyed.
    const bool focusInside = focused_ == node || node->IsAncestorOf(focused_);
    bool selectionInside = false;
    for (TFilterNode* n : SelectedNodes())
        selectionInside = selectionInside || n == node || node->IsAncestorOf(n);
    node->Parent()->TakeChild(node);   // destroyed here with its subtree and data
    if (focusInside || selectionInside || SelectedNodes().empty())
        SelectOnly(wszystkie_.get());
    return true;
}

bool TFilterTree::PrzeniesWezel(TFilterNode* node, TFilterNode* target)
{
    // Refusing the node itself and its descendants as targets prevents a cycle that would cut the
    // branch off from the roots. Roots cannot be moved, and "Zaznaczone" itself takes no moved
    // nodes.
    if (!node || !target || !node->Parent() || node == target || target == zaznaczone_.get()
        || node->IsAncestorOf(target))
        return false;
    auto taken = node->Parent()->TakeChild(node);
    // Position 0 makes it the first child; dropping a node on its present parent therefore moves
    // it to the front.
    target->AddChild(std::move(taken), 0);
    return true;
}

void TFilterTree::WyczyscFiltry()
{
    // Only the nodes under "Wszystkie" go. SelectOnly then overwrites the focus without reading
    // the old pointer, which may refer to a destroyed node.
    wszystkie_->DeleteChildren();
    SelectOnly(wszystkie_.get());
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <memory>
#include <vector>

// The filter tree of a list window as data: nodes with their texts, images,
// selection and node data, kept apart from any tree widget so that the
// filter it stands for can be built and saved without a screen. The window's
// tree view shows this tree and reports selection changes back into it.
namespace qx {

class TFilterComponent;

// One line of an own filter.
struct FilterData {
    int Log = 0;             // 0 first line, 1 "lub" (or), 2 "i" (and)
    int IdKomponentu = 0;    // the condition the line filters on
    int Operator = 0;        // 0 "=", 1 "<>", 2 ">", 3 "<", 4 ">=", 5 "<=", 6 " like ", 7 " LIKE "
    QString Wartosc;         // typed text or amount, list code, date "yyyymmdd", picked caption
    int IdRekordu = 0;       // record picked with "..."; 0 none
};

// Node kinds.
enum TRodzajWezla : int {
    WezelWartosci = 0,        // a value of a condition
    WezelGrupyZWartoscia = 1, // group node carrying a value chosen from a submenu
    WezelGrupy = 2,           // group node (a condition's caption)
    WezelWlasnegoFiltra = 3,  // own filter
};

constexpr int FlagaGrupy = 4;   // bit 2 of Flagi

// The data every filter node carries; owned by its node.
class TFilterNodeData {
public:
    int Wartosc = 0;
    TFilterComponent* Komponent = nullptr;   // none for own filters
    int Rodzaj = WezelWartosci;
    int Flagi = 0;
    QString Nazwa = QStringLiteral("Własny filtr");
    std::vector<FilterData> Warunki;   // own filters only

    bool JestGrupa() const { return (Flagi & FlagaGrupy) != 0; }
};

class TFilterNode {
public:
    TFilterNode(QString text, std::unique_ptr<TFilterNodeData> data, int image);
    TFilterNode(const TFilterNode&) = delete;
    TFilterNode& operator=(const TFilterNode&) = delete;

    QString Text;
    int ImageIndex = 0;
    int SelectedImageIndex = 0;
    int Tag = 0;
    bool Selected = false;
    bool Expanded = false;

    TFilterNode* Parent() const { return parent_; }
    // 0 for the two root nodes.
    int Level() const;
    TFilterNodeData* Data() const { return data_.get(); }
    const std::vector<std::unique_ptr<TFilterNode>>& Children() const { return children_; }

    TFilterNode* AddChild(std::unique_ptr<TFilterNode> child, int position = -1);
    // Removes the child with everything under it and returns it.
    std::unique_ptr<TFilterNode> TakeChild(TFilterNode* child);
    void DeleteChildren();
    bool IsAncestorOf(const TFilterNode* node) const;

private:
    TFilterNode* parent_ = nullptr;
    std::unique_ptr<TFilterNodeData> data_;
    std::vector<std::unique_ptr<TFilterNode>> children_;
};

// The tree of one list window: the roots "Zaznaczone" (absolute index 0) and
// "Wszystkie" (1), the filter nodes under "Wszystkie", the selection, the
// focused node and the id of the saved tree last read or written.
class TFilterTree {
public:
    TFilterTree();

    int IdDrzewa = -1;

    TFilterNode* Zaznaczone() const { return zaznaczone_.get(); }
    TFilterNode* Wszystkie() const { return wszystkie_.get(); }

    // Every node in pre-order; a node's position is its absolute index.
    std::vector<TFilterNode*> PreOrder() const;
    int AbsoluteIndex(const TFilterNode* node) const;   // -1 for a node not in the tree
    TFilterNode* NodeAt(int absoluteIndex) const;       // nullptr outside
    std::vector<TFilterNode*> SelectedNodes() const;    // in pre-order

    TFilterNode* Focused() const { return focused_; }
    // Selects only this node and focuses it.
    void SelectOnly(TFilterNode* node);
    // Changes one node's selection as a click does: several nodes stay
    // selected only among siblings (every other selected node whose parent
    // differs is deselected); a newly selected node takes the focus.
    void SetSelected(TFilterNode* node, bool selected);

    // A child of parent (or of "Wszystkie" without one) with node data of
    // the given condition, code, kind and with Nazwa = text.
    TFilterNode* UtworzWezel(TFilterComponent* komponent, TFilterNode* parent, const QString& text,
                             int wartosc, int rodzaj, int image);
    TFilterNode* DodajWezelWlasnegoFiltra(TFilterNode* parent, const QString& nazwa,
                                          const QString& text, int image);
    // Deletes a node of level 1 or deeper with everything under it; false
    // (nothing deleted) for none or a root node. The focus and selection
    // move to "Wszystkie" when they were inside.
    bool UsunWezel(TFilterNode* node);
    // Moves a subtree to be the first child of target; false when the move
    // is not allowed (roots, onto itself, into its own subtree, onto
    // "Zaznaczone").
    bool PrzeniesWezel(TFilterNode* node, TFilterNode* target);
    // Removes every node under "Wszystkie"; "Wszystkie" selected and focused.
    void WyczyscFiltry();

private:
    std::unique_ptr<TFilterNode> zaznaczone_;
    std::unique_ptr<TFilterNode> wszystkie_;
    TFilterNode* focused_ = nullptr;
};

} // namespace qx

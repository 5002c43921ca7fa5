// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser_tree/browser_tree.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/messages.h"
#include "core/session/object_registry.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_steps.h"
#include "framework/browser_tree/filter_tree_load_save.h"
#include "framework/browser_tree/tree_images.h"
#include "framework/filters/book_years.h"
#include "framework/filters/saved_trees.h"
#include "framework/filters/tree_filter.h"
#include "framework/filters_ui/filter_dialog.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDrag>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QHeaderView>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx {

namespace {

// Callers carry on after this returns, even when the step failed, so each result that a step
// assigns through a captured reference needs a fallback value beforehand: przeczytane starts as
// false, grupa as null and the year condition as "1=0".
template <class F>
void chronione(F&& operacja)
{
    WykonajZKomunikatem(std::forward<F>(operacja));
}

QToolButton* przyciskDrzewa(const QString& tekst, const QString& podpowiedz, QWidget* rodzic)
{
    auto* b = new QToolButton(rodzic);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    // Clicking a toolbar button leaves the keyboard focus where it was, in the grid or the tree.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    return b;
}

// Keys the tree must not handle itself; eventFilter swallows both their press and their release
// when they are aimed at the tree or one of its child widgets.
bool klawiszDrzewa(int klawisz)
{
    return klawisz == Qt::Key_Insert || klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter
           || klawisz == Qt::Key_Delete || klawisz == Qt::Key_F2;
}

// Submenu items of one condition: their tags are the condition's, the
// condition itself is the parent item's tag.
class MenuKomponentu : public TFilterMenuSink {
public:
    MenuKomponentu(TFBrowserTree& okno, QMenu* menu) : okno_(okno), menu_(menu) {}
    // Hands the item back to the window with the submenu as parent, so entries a component adds
    // get the same click handler as the top-level ones.
    void DodajPozycjeFiltruAutomatycznego(const QString& caption, int tag) override
    {
        okno_.DodajPozycjeFiltruAutomatycznego(caption, tag, menu_);
    }

private:
    TFBrowserTree& okno_;
    QMenu* menu_;
};

// Written when a drag starts and tested on enter and move. The payload is the node's absolute
// index in the tree as decimal text, so the node at index 3 travels as "3".
const char* const MimeWezla = "application/x-qx-filter-node";

// An index outside the list, such as -1 or the list's size, gives a null pixmap, which IkonaWezla
// tests for.
QPixmap Obrazek(int indeks)
{
    const QList<QPixmap>& obrazki = TreeImageList();
    return indeks >= 0 && indeks < obrazki.size() ? obrazki.at(indeks) : QPixmap();
}

// The node's picture, and its selected-state picture while it is selected.
QIcon IkonaWezla(const TFilterNode& wezel)
{
    QIcon ikona;
    const QPixmap zwykly = Obrazek(wezel.ImageIndex);
    // Without a normal picture the icon stays empty, even if a selected-state picture exists. The
    // reverse gap is filled below: a missing selected picture is replaced by the normal one.
    if (zwykly.isNull())
        return ikona;
    ikona.addPixmap(zwykly, QIcon::Normal);
    const QPixmap wybrany = Obrazek(wezel.SelectedImageIndex);
    ikona.addPixmap(wybrany.isNull() ? zwykly : wybrany, QIcon::Selected);
    return ikona;
}

} // namespace

// When set, this runs in place of the blocking exec() for a drag started in eventFilter. It is
// static, so one function serves all windows of this class.
std::function<void(QDrag&)> TFBrowserTree::PrzebiegPrzeciagania;

// Relies on the base constructor having made the grid, the layout and BrowserMenu, since it moves
// the first and extends the others. What depends on the window's type and its filter components,
// such as the automatic filter menu, waits for FormCreate, which the first show calls.
TFBrowserTree::TFBrowserTree(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FBrowserTree"));

    TreePanel = new QWidget(this);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    auto* ukladDrzewa = new QVBoxLayout(TreePanel);
    ukladDrzewa->setContentsMargins(0, 0, 0, 0);
    ukladDrzewa->setSpacing(0);
    Panel1 = new QWidget(TreePanel);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(26);
    auto* ukladPrzyciskow = new QHBoxLayout(Panel1);
    ukladPrzyciskow->setContentsMargins(2, 1, 2, 1);
    ukladPrzyciskow->setSpacing(1);
    BTreeDel = przyciskDrzewa(QStringLiteral("-"), QStringLiteral("Usuń filtr"), Panel1);
    BTreeIns = przyciskDrzewa(QStringLiteral("+"), QStringLiteral("Dodaj filtr"), Panel1);
    BTree = przyciskDrzewa(QStringLiteral("W"), QStringLiteral("Właściwości filtru"), Panel1);
    BTree->setEnabled(false);
    BSave = przyciskDrzewa(QStringLiteral("Z"), QStringLiteral("Zapisz drzewo filtrów"), Panel1);
    BOpen = przyciskDrzewa(QStringLiteral("O"), QStringLiteral("Odczytaj drzewo filtrów"), Panel1);
    BTreeSavePos = przyciskDrzewa(QStringLiteral("P"), QStringLiteral("Zapamiętaj pozycję filtra"), Panel1);
    BTreeSavePos->setCheckable(true);
    for (QToolButton* b : {BTreeDel, BTreeIns, BTree, BSave, BOpen, BTreeSavePos})
        ukladPrzyciskow->addWidget(b);
    ukladPrzyciskow->addStretch(1);
    ukladDrzewa->addWidget(Panel1);

    ProTree = new QTreeWidget(TreePanel);
    ProTree->setObjectName(QStringLiteral("ProTree"));
    ProTree->setHeaderHidden(true);
    ProTree->setColumnCount(1);
    ProTree->setIndentation(19);
    ProTree->setIconSize(QSize(16, 16));
    QPalette tlo = ProTree->palette();
    tlo.setColor(QPalette::Base, TQXDBGrid::KolorWindows(OpcjeIni.DrzewkoTlo));
    ProTree->setPalette(tlo);
    ProTree->setWordWrap(true);
    // A node wider than the panel scrolls sideways rather than being cut.
    ProTree->header()->setStretchLastSection(false);
    ProTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ProTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ProTree->setContextMenuPolicy(Qt::CustomContextMenu);
    ProTree->viewport()->setAcceptDrops(true);
    // An item view receives its mouse and drag events on the viewport, not on the view itself, so
    // the filter is installed there and eventFilter compares against the viewport.
    ProTree->viewport()->installEventFilter(this);
    ukladDrzewa->addWidget(ProTree, 1);

    // The grid moves into a splitter with the tree on its left.
    auto* uklad = qobject_cast<QVBoxLayout*>(layout());
    // The grid's slot is noted before its removal so that the splitter can take exactly that place
    // among the other rows of the layout.
    const int miejsce = uklad->indexOf(DBGrid);
    uklad->removeWidget(DBGrid);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(3);
    Splitter1->addWidget(TreePanel);
    Splitter1->addWidget(DBGrid);
    // Extra width goes to pane 1, the grid, while the tree keeps its width when the window grows.
    Splitter1->setStretchFactor(1, 1);
    // Starting widths; showEvent replaces them with the stored tree width when the tree pane is
    // not hidden.
    Splitter1->setSizes({158, width() - 158});
    uklad->insertWidget(miejsce, Splitter1, 1);

    BWlasciwosciObiektu = new QToolButton(this);
    BWlasciwosciObiektu->setToolTip(QStringLiteral("Pokaż właściwości dokumentu"));
    BWlasciwosciObiektu->setCheckable(true);
    BWlasciwosciObiektu->hide();
    // If the base window has no PanelUp, or it has no layout, the button stays a hidden child of
    // the window itself.
    if (auto* gora = findChild<QWidget*>(QStringLiteral("PanelUp")))
        if (gora->layout()) {
            BWlasciwosciObiektu->setParent(gora);
            gora->layout()->addWidget(BWlasciwosciObiektu);
            // Hidden again after the move into the panel, so it stays out of sight until some code
            // shows it on purpose.
            BWlasciwosciObiektu->hide();
        }

    FilterPopupMenuPro = new QMenu(this);
    mAutoFilterPro = FilterPopupMenuPro->addMenu(QStringLiteral("Filtr automatyczny"));
    FilterPopupMenuPro->addSeparator();
    FilterAddPro = FilterPopupMenuPro->addAction(QStringLiteral("Dodaj..."), this, &TFBrowserTree::FilterAddProClick);
    FilterDelPro = FilterPopupMenuPro->addAction(QStringLiteral("Usuń"), this, &TFBrowserTree::FilterDelProClick);
    FilterPopupMenuPro->addSeparator();
    FilterPropsPro = FilterPopupMenuPro->addAction(QStringLiteral("Właściwości"), this,
                                                   &TFBrowserTree::FilterPropsClickPro);
    FilterPopupMenuPro->addSeparator();
    FilterRefreshPro = FilterPopupMenuPro->addAction(QStringLiteral("Odśwież"));
    FilterRefreshPro->setEnabled(false);

    BrowserMenu->addSeparator();
    // The numbers are the selection modes handed on to SelectRecords: 1 marks all, 2 clears the
    // marks, 3 inverts them.
    BrowserMenu->addAction(QStringLiteral("Zaznacz wszystkie"), this, [this] { mZClick(1); });
    BrowserMenu->addAction(QStringLiteral("Usuń zaznaczenia"), this, [this] { mZClick(2); });
    BrowserMenu->addAction(QStringLiteral("Odwróć zaznaczenie"), this, [this] { mZClick(3); });

    connect(BTreeDel, &QToolButton::clicked, this, &TFBrowserTree::FilterDelProClick);
    connect(BTreeIns, &QToolButton::clicked, this, &TFBrowserTree::FilterAddProClick);
    connect(BTree, &QToolButton::clicked, this, &TFBrowserTree::FilterPropsClickPro);
    connect(BSave, &QToolButton::clicked, this, &TFBrowserTree::BSaveClick);
    connect(BOpen, &QToolButton::clicked, this, &TFBrowserTree::BOpenClick);
    connect(ProTree, &QTreeWidget::itemSelectionChanged, this, &TFBrowserTree::poZmianieZaznaczenia);
    // Opening or closing a branch is stored in the node, from which the next PokazDrzewo restores
    // it. While synchronizacja_ is set the view is being driven from the nodes, so nothing is
    // copied back.
    connect(ProTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* e) {
        if (TFilterNode* w = synchronizacja_ ? nullptr : WezelElementu(e))
            w->Expanded = true;
    });
    connect(ProTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* e) {
        if (TFilterNode* w = synchronizacja_ ? nullptr : WezelElementu(e))
            w->Expanded = false;
    });
    connect(ProTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* element) {
        const TFilterNode* w = WezelElementu(element);
        if (w && w->Data() && w->Data()->Rodzaj == WezelWlasnegoFiltra)
            FilterPropsClickPro();
    });
    connect(ProTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (Filtry.Komponenty.empty())
            return;
        QTreeWidgetItem* element = ProTree->itemAt(p);
        const TFilterNode* w = WezelElementu(element);
        // The menu's commands work on Focused(), not on the item under the mouse, so it opens only
        // over a node that is selected, and not over the "Zaznaczone" root, for which the commands
        // are disabled.
        if (w && w->Selected && w != Filtry.DrzewoFiltrow.Zaznaczone())
            FilterPopupMenuPro->popup(ProTree->viewport()->mapToGlobal(p));
    });

    // The remembered focus and count are set to match this first selection. poZmianieZaznaczenia
    // compares against them, so the filter is first rebuilt when one of the two really differs.
    Filtry.DrzewoFiltrow.SelectOnly(Filtry.DrzewoFiltrow.Wszystkie());
    ostatniWezel_ = Filtry.DrzewoFiltrow.Wszystkie();
    ostatnioZaznaczonych_ = 1;
    PokazDrzewo();
}

TFBrowserTree::~TFBrowserTree() = default;

// Creates items for the node and, by recursion, for its whole subtree, filling both lookup maps on
// the way. PokazDrzewo and poZmianieZaznaczenia use elementy_.value(w) without a null test, so a
// node left out of the map would crash them.
void TFBrowserTree::dodajElementy(QTreeWidgetItem* element, const TFilterNode* wezel)
{
    element->setText(0, wezel->Text);
    element->setToolTip(0, wezel->Text);
    element->setIcon(0, IkonaWezla(*wezel));
    if (wezel->Data() && wezel->Data()->JestGrupa()) {
        QFont f = element->font(0);
        f.setUnderline(true);
        element->setFont(0, f);
    }
    // The two fixed roots lose the drag flag, as they have to stay in place.
    if (wezel == Filtry.DrzewoFiltrow.Zaznaczone() || wezel == Filtry.DrzewoFiltrow.Wszystkie())
        element->setFlags(element->flags() & ~Qt::ItemIsDragEnabled);
    elementy_.insert(wezel, element);
    // The const_cast is needed because lookups by item are used to change nodes, for instance
    // their Expanded flag. Both maps hold plain pointers and own nothing.
    wezly_.insert(element, const_cast<TFilterNode*>(wezel));
    for (const auto& dziecko : wezel->Children())
        dodajElementy(new QTreeWidgetItem(element), dziecko.get());
}

// Rebuilds the whole view from the filter tree. It has to follow each change in the tree's
// structure, because until then the maps point at the old nodes. It does not touch the list's
// condition; callers that need other rows call ProTreeChange afterwards.
void TFBrowserTree::PokazDrzewo()
{
    // Clearing and refilling the widget emits selection and expansion signals. Without the flag
    // the handlers would take them for user actions and write them back into the nodes, losing the
    // very state being restored.
    synchronizacja_ = true;
    // clear() deletes the items, so both maps are emptied with it and no pointer to a deleted item
    // remains.
    ProTree->clear();
    elementy_.clear();
    wezly_.clear();
    const TFilterTree& drzewo = Filtry.DrzewoFiltrow;
    dodajElementy(new QTreeWidgetItem(ProTree), drzewo.Zaznaczone());
    dodajElementy(new QTreeWidgetItem(ProTree), drzewo.Wszystkie());
    // The nodes open as the user left them; "Wszystkie" always.
    drzewo.Wszystkie()->Expanded = true;
    for (const TFilterNode* w : drzewo.PreOrder()) {
        QTreeWidgetItem* e = elementy_.value(w);
        e->setExpanded(w->Expanded);
        e->setSelected(w->Selected);
    }
    if (QTreeWidgetItem* biezacy = elementy_.value(drzewo.Focused())) {
        // NoUpdate moves the current item without altering the selection that the loop above has
        // just restored.
        ProTree->setCurrentItem(biezacy, 0, QItemSelectionModel::NoUpdate);
        ProTree->scrollToItem(biezacy);
    }
    synchronizacja_ = false;
}

void TFBrowserTree::poZmianieZaznaczenia()
{
    if (synchronizacja_)
        return;
    // The view reports what the click did; the tree's selection rule decides
    // what stays selected (siblings only), and the view shows that.
    TFilterTree& drzewo = Filtry.DrzewoFiltrow;
    // Deselections are applied at once and new selections are gathered for later. When a click
    // moves the selection from A to B, A is therefore already dropped when B is set, whichever
    // comes first in tree order.
    std::vector<TFilterNode*> wybrane;
    for (TFilterNode* w : drzewo.PreOrder()) {
        const bool zaznaczony = elementy_.value(w)->isSelected();
        if (zaznaczony == w->Selected)
            continue;
        if (zaznaczony)
            wybrane.push_back(w);
        else
            drzewo.SetSelected(w, false);
    }
    // Null when the view has no current item; the partition below then keeps the gathered order.
    TFilterNode* biezacy = WezelElementu(ProTree->currentItem());
    // The current item is selected last so that it keeps the focus.
    std::stable_partition(wybrane.begin(), wybrane.end(), [&](TFilterNode* w) { return w != biezacy; });
    for (TFilterNode* w : wybrane)
        drzewo.SetSelected(w, true);
    // The tree may have refused or dropped some selections, so its verdict is copied to all items.
    // The flag keeps setSelected from calling this method again.
    synchronizacja_ = true;
    for (TFilterNode* w : drzewo.PreOrder())
        elementy_.value(w)->setSelected(w->Selected);
    synchronizacja_ = false;

    const int zaznaczonych = static_cast<int>(drzewo.SelectedNodes().size());
    // The list is queried again only if the focused node or the number of selected nodes changed.
    // Adding a second sibling to the selection raises the count from 1 to 2 and so passes the
    // test.
    if (drzewo.Focused() != ostatniWezel_ || zaznaczonych != ostatnioZaznaczonych_) {
        ostatniWezel_ = drzewo.Focused();
        ostatnioZaznaczonych_ = zaznaczonych;
        ProTreeChange();
    }
}

// "Zaznaczone" allows no command and "Wszystkie" allows all three. Elsewhere adding is allowed,
// deleting needs a group and properties need a node of the user's own filter. A null node, or one
// without data, can be neither deleted nor edited.
void TFBrowserTree::ustawPolecenia(const TFilterNode* wezel)
{
    const TFilterTree& drzewo = Filtry.DrzewoFiltrow;
    bool auto_ = true, usun = true, wlasciwosci = true;
    if (wezel == drzewo.Zaznaczone()) {
        auto_ = usun = wlasciwosci = false;
    } else if (wezel != drzewo.Wszystkie()) {
        const TFilterNodeData* d = wezel ? wezel->Data() : nullptr;
        usun = d && d->JestGrupa();
        wlasciwosci = d && d->Rodzaj == WezelWlasnegoFiltra;
    }
    // The toolbar buttons also need at least one filter component. The menu entries skip that test
    // because the context menu does not open without components.
    const bool moznaDodac = auto_ && !Filtry.Komponenty.empty();
    mAutoFilterPro->setEnabled(auto_);
    FilterAddPro->setEnabled(auto_);
    BTreeIns->setEnabled(moznaDodac);
    FilterDelPro->setEnabled(usun);
    BTreeDel->setEnabled(usun && !Filtry.Komponenty.empty());
    FilterPropsPro->setEnabled(wlasciwosci);
    BTree->setEnabled(wlasciwosci && !Filtry.Komponenty.empty());
}

// Turns the selected nodes, the year limit and the grid's marks into one condition, stores it in
// the data set and refreshes an open grid. Handlers that change the tree call it after
// PokazDrzewo.
void TFBrowserTree::ProTreeChange()
{
    TFilterTree& drzewo = Filtry.DrzewoFiltrow;
    // With nothing selected, or while a tree is being loaded, the previous filter stays in force.
    if (drzewo.SelectedNodes().empty() || Filtry.Wczytywanie)
        return;
    ustawPolecenia(drzewo.Focused());
    Filtry.TypObiektu = TypObiektu;

    SQLInfo rok;
    // isVisibleTo(this) is true even when the window itself is not on screen yet. The call made
    // from showEvent depends on that; isVisible() would be false there and the year limit would be
    // lost.
    if (BRokFiltruj->isVisibleTo(this) && BRokFiltruj->isChecked() && !KolumnaRoku.isEmpty()) {
        TRokFiltra r;
        r.TypObiektu = TypObiektu;
        r.Kolumna = KolumnaRoku;
        r.RokRoboczy = AktualnyRok;
        r.RokBiezacy = QDate::currentDate().year();
        r.RokEDeklaracji = OpcjeProgramu.RokFiltraEDeklaracji;
        rok = WarunekBiezacegoRoku(r);
    }
    // Cleared on each run, so a description of years from an earlier filter does not linger when
    // the branch below is skipped.
    lbInfo->clear();
    lbInfo->hide();
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(TypObiektu);
    // Needs the year button unchecked, while the branch above needs it checked, so at most one of
    // them sets rok. With an empty KolumnaRoku neither does, and the list has no year limit.
    if (kroki && kroki->RokListyWLatachDzialalnosci && !BRokFiltruj->isChecked() && !KolumnaRoku.isEmpty()
        && DataM) {
        // Until the years are known the book shows none rather than all.
        rok.Where = QStringLiteral("1=0");
        chronione([&] {
            const TLataDzialalnosciKsiegi lata =
                LataDzialalnosciKsiegi(*DataM, KolumnaRoku, AktualnaFirma.Id, AktualnaFirma.IdRodzaju);
            rok = lata.Warunek;
            lbInfo->setText(lata.Opis);
            lbInfo->setVisible(!lata.Lata.isEmpty());
        });
    }

    // "Zaznaczone" joins the grid's set of marks: no marked key is read here.
    const QString klucz = BrowseDataSet.SqlMainID.isEmpty() ? QStringLiteral("ID") : BrowseDataSet.SqlMainID;
    // The marks condition must name a column, hence the fallback to "ID" above. The main id passed
    // as the second argument stays as it is, empty or not.
    const TFiltrListy filtr =
        ZbudujFiltrListy(Filtry, BrowseDataSet.SqlMainID, {}, WarunekZaznaczonych, rok, DBGrid->MarkedCondition(klucz));
    // Stored whether or not the grid is open. An inactive grid gets no refresh, so setting a
    // filter before the data is opened is allowed.
    BrowseDataSet.UstawFiltr(filtr.SqlFilter, filtr.SqlJoin, filtr.Parametry);
    if (DBGrid->Active())
        chronione([this] { DBGrid->RefreshIt(); });
}

void TFBrowserTree::Odswiez()
{
    ProTreeChange();
}

// With reset, the tree returns to "Wszystkie" and the search and year buttons are switched off
// before the condition is built once at the end. Without it, the present state is simply applied
// again.
void TFBrowserTree::UstawFiltrSQL(bool reset)
{
    if (reset) {
        Filtry.DrzewoFiltrow.SelectOnly(Filtry.DrzewoFiltrow.Wszystkie());
        // Set by hand because PokazDrzewo silences poZmianieZaznaczenia, which normally keeps
        // these two up to date. Stale values would make the next click look like a change, or hide
        // one.
        ostatniWezel_ = Filtry.DrzewoFiltrow.Wszystkie();
        ostatnioZaznaczonych_ = 1;
        PokazDrzewo();
        if (BInstynkt->isVisibleTo(this)) {
            BInstynkt->setChecked(false);
            DBGrid->SetIntuitiveSearch(false);
        }
        if (BRokFiltruj->isVisibleTo(this))
            BRokFiltruj->setChecked(false);
    }
    ProTreeChange();
}

QString TFBrowserTree::PobierzOpisFiltru() const
{
    const BrowseModel* m = DBGrid->Model();
    // The qualifier is needed: inside this method the plain name finds the member, not the free
    // function in the namespace. A missing model counts as no active search.
    return qx::PobierzOpisFiltru(Filtry, BZaznaczonyA->isChecked(), m && m->SearchActive());
}

QAction* TFBrowserTree::DodajPozycjeFiltruAutomatycznego(const QString& caption, int tag, QMenu* parent)
{
    // A null parent means the top-level automatic filter menu.
    QMenu* menu = parent ? parent : mAutoFilterPro;
    QAction* a = menu->addAction(caption);
    // The tag's meaning depends on the menu. At the top level it is the component's index; in a
    // submenu it is the condition's own tag, and the index sits on the submenu's action.
    // mFiltrAutomatycznyClick tells the two apart by the action's parent.
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, a] { mFiltrAutomatycznyClick(a); });
    return a;
}

// Menu entries refer to components by their position in Filtry.Komponenty, so the order of that
// list must not change once the menu is built.
void TFBrowserTree::zbudujMenu()
{
    for (int i = 0; i < static_cast<int>(Filtry.Komponenty.size()); ++i) {
        TFilterComponent* k = Filtry.Komponenty[i].get();
        // A component without values gets no entry but still uses up its number: if component 1 is
        // skipped, the entries carry 0 and 2 and still point at the right components.
        if (!k->MaWartosci)
            continue;
        if (k->MaMenu) {
            QMenu* sub = mAutoFilterPro->addMenu(k->Nazwa);
            // The submenu's own action carries the component index for its items. An item with tag
            // 2 in the submenu of component 4 is thus found as component 4, value 2.
            sub->menuAction()->setData(i);
            MenuKomponentu sink(*this, sub);
            k->WypelnijMenu(sink);
            if (sub->actions().isEmpty())
                sub->menuAction()->setEnabled(false);
        } else {
            DodajPozycjeFiltruAutomatycznego(k->Nazwa, i);
        }
    }
}

void TFBrowserTree::FormCreate()
{
    // A second run would append all the automatic filter entries to the menu again.
    if (utworzone_)
        return;
    utworzone_ = true;
    Filtry.TypObiektu = TypObiektu;
    zbudujMenu();
    // Without components there is nothing to filter by. Disabling BOpen and BSave also has an
    // effect elsewhere: showEvent and closeEvent test these buttons before reading or writing the
    // automatic tree.
    if (Filtry.Komponenty.empty()) {
        for (QToolButton* b : {BTreeIns, BTreeDel, BTree, BOpen, BSave})
            b->setEnabled(false);
        ProTree->setContextMenuPolicy(Qt::NoContextMenu);
        mAutoFilterPro->menuAction()->setVisible(false);
    }
}

void TFBrowserTree::mFiltrAutomatycznyClick(QAction* pozycja)
{
    // An action that merely opens a filled submenu is not a choice of a filter.
    if (pozycja->menu() && !pozycja->menu()->actions().isEmpty())
        return;
    int indeks = pozycja->data().toInt();
    auto* menu = qobject_cast<QMenu*>(pozycja->parent());
    // In a submenu the item's data is a value tag, so the component index is taken from the
    // submenu's action instead. For tag 2 under component 4, indeks changes from 2 to 4, while the
    // value tag passed to DodajWezlyWartosci below is still 2.
    if (menu && menu != mAutoFilterPro)
        indeks = menu->menuAction()->data().toInt();
    if (indeks < 0 || indeks >= static_cast<int>(Filtry.Komponenty.size()))
        return;
    TFilterNode* rodzic = Filtry.DrzewoFiltrow.Focused();
    // Nothing can hang under "Zaznaczone", the same rule that ustawPolecenia applies to the
    // commands.
    if (!rodzic || rodzic == Filtry.DrzewoFiltrow.Zaznaczone())
        return;
    TFilterComponent* k = Filtry.Komponenty[indeks].get();
    // Stays null if creating the group fails. If only the adding of values fails, the group is
    // already assigned, so it is still opened and shown.
    TFilterNode* grupa = nullptr;
    chronione([&] {
        grupa = k->DodajWezelGrupy(rodzic, k->Nazwa, 0, 0);
        k->DodajWezlyWartosci(Filtry, grupa, pozycja->data().toInt());
    });
    // The node it hangs under one level, the new group with all its levels.
    rodzic->Expanded = true;
    if (grupa) {
        // A std::function rather than auto, because the lambda has to call itself by name.
        std::function<void(TFilterNode*)> rozwin = [&](TFilterNode* w) {
            w->Expanded = true;
            for (const auto& d : w->Children())
                rozwin(d.get());
        };
        rozwin(grupa);
    }
    PokazDrzewo();
}

void TFBrowserTree::FilterAddProClick()
{
    TFilterNode* wezel = Filtry.DrzewoFiltrow.Focused();
    if (!wezel || wezel == Filtry.DrzewoFiltrow.Zaznaczone())
        return;
    TFFilter dialog(this);
    dialog.DodajWlasnyFiltr(&Filtry, wezel);
    PokazDrzewo();
}

void TFBrowserTree::FilterDelProClick()
{
    // The redraw must follow a deletion at once, since the maps still hold pointers to the removed
    // nodes. When nothing was removed, both the view and the list are left alone.
    if (TFFilter::UsunFiltr(&Filtry, Filtry.DrzewoFiltrow.Focused())) {
        PokazDrzewo();
        ProTreeChange();
    }
}

void TFBrowserTree::FilterPropsClickPro()
{
    TFilterNode* wezel = Filtry.DrzewoFiltrow.Focused();
    // Only a node of the user's own filter has something to edit; this repeats the command's
    // enabling rule for calls that arrive another way, such as a double click.
    if (!wezel || !wezel->Data() || wezel->Data()->Rodzaj != WezelWlasnegoFiltra)
        return;
    TFFilter dialog(this);
    dialog.EdytujWlasnyFiltr(&Filtry, wezel);
    PokazDrzewo();
    // The edited node is the focused one, whose condition may already be filtering the list, so
    // the list is filtered again.
    ProTreeChange();
}

void TFBrowserTree::mZClick(int tag)
{
    // The key column of the window's type; the list's main id for a type
    // the registry does not know.
    const bInfo* info = ZnajdzBInfo(TypObiektu, false);
    const QString klucz = info && !info->KolumnaID.isEmpty() ? info->KolumnaID : BrowseDataSet.SqlMainID;
    try {
        // Scoped to the try block, so the cursor object is destroyed during unwinding, before the
        // catch body runs.
        TWaitCursor k;
        DBGrid->SelectRecords(tag, klucz);
    } catch (...) {
        // The message shows without the hourglass over it (rethrown to the
        // handler of the window's errors).
        chronione([] { throw; });
        return;
    }
    // Reached only when the marks were changed without an error; the window then reacts to the new
    // marks and the rows are repainted.
    DBGridChangeCheckState();
    DBGrid->viewport()->update();
}

// Mode 2 stores the automatic tree without asking, as closeEvent does. Other values open the
// dialog for a name. Without a data module nothing happens.
void TFBrowserTree::ZapiszDrzewo(int tryb)
{
    if (!DataM)
        return;
    Filtry.TypObiektu = TypObiektu;
    if (tryb == 2) {
        ZapiszDrzewoAutomatyczne(*DataM, Filtry, BTreeSavePos->isChecked());
        return;
    }
    TFFilterTreeLoadSave dialog(*DataM, Filtry.KluczZapisu(), Filtry.DrzewoFiltrow.IdDrzewa, 1, this);
    // The dialog is a local object that outlives its own closing, so the name and both checkboxes
    // can still be read below.
    if (!dialog.Wykonaj())
        return;
    chronione([&] {
        ZapiszDrzewoNazwane(*DataM, Filtry, dialog.Nazwa(), dialog.DlaWszystkichUzytkownikow(),
                            dialog.DlaWszystkichFirm());
    });
}

// Mode 3 reads the automatic tree without asking, as showEvent does; other values let the user
// pick a named one. Both ways then meet to repair the selection, redraw the view and, if needed,
// filter the list.
void TFBrowserTree::OdczytajDrzewo(int tryb)
{
    if (!DataM)
        return;
    Filtry.TypObiektu = TypObiektu;
    bool przeczytane = false;
    if (tryb == 3) {
        chronione([&] { przeczytane = OdczytajDrzewoAutomatyczne(*DataM, Filtry, BTreeSavePos->isChecked()); });
    } else {
        TFFilterTreeLoadSave dialog(*DataM, Filtry.KluczZapisu(), Filtry.DrzewoFiltrow.IdDrzewa, 0, this);
        if (!dialog.Wykonaj())
            return;
        chronione([&] {
            przeczytane = OdczytajDrzewoNazwane(*DataM, Filtry, dialog.Nazwa(), dialog.DlaWszystkichUzytkownikow(),
                                                dialog.DlaWszystkichFirm());
        });
    }
    // Cleared here also for the case where reading broke off halfway, because ProTreeChange
    // returns at once while it is set.
    Filtry.Wczytywanie = false;
    // ProTreeChange does nothing with an empty selection, so a tree read without one falls back to
    // "Wszystkie".
    if (Filtry.DrzewoFiltrow.SelectedNodes().empty())
        Filtry.DrzewoFiltrow.SelectOnly(Filtry.DrzewoFiltrow.Wszystkie());
    // Brought up to date by hand, as the redraw below does not pass through poZmianieZaznaczenia.
    ostatniWezel_ = Filtry.DrzewoFiltrow.Focused();
    ostatnioZaznaczonych_ = static_cast<int>(Filtry.DrzewoFiltrow.SelectedNodes().size());
    PokazDrzewo();
    if (QTreeWidgetItem* wybrany = ElementWezla(Filtry.DrzewoFiltrow.Focused()))
        ProTree->scrollToItem(wybrany, QAbstractItemView::PositionAtTop);
    // Mode 0 applies the filter even if nothing was read; in the other modes a tree must really
    // have been read.
    if (przeczytane || tryb == 0)
        ProTreeChange();
}

void TFBrowserTree::showEvent(QShowEvent* e)
{
    // Runs only while the grid is inactive, so showing an open window again keeps the user's
    // layout. The order counts: FormCreate settles whether BOpen is enabled, the two buttons are
    // restored before OdczytajDrzewo(3) and its ProTreeChange look at them, and the base handler
    // comes last, with the filter already set.
    if (!DBGrid->Active()) {
        FormCreate();
        const QString s = SekcjaPozycjiOkna();
        if (!TreePanel->isHidden()) {
            bool liczba = false;
            int szer = UserIni.ReadString(s, QStringLiteral("TreeWidth"), QString::number(TreePanel->width()))
                           .trimmed()
                           .toInt(&liczba);
            // Text that is not a number gives 50, and zero or a negative width gives 1: "abc"
            // becomes 50 and "-5" becomes 1. A missing entry keeps the present width.
            if (!liczba)
                szer = 50;
            if (szer <= 0)
                szer = 1;
            // Panes a list adds beside the grid (the object's properties)
            // keep a width of their own, shown now or later: sizes left out
            // would be set to 0, and a pane hidden now shows at what it was given.
            QList<int> rozmiary = Splitter1->sizes();
            // The grid gets what the tree and the visible extra panes leave, and at least 1. In a
            // splitter 1000 wide, with a tree of 200 and one visible pane of 150, the sizes are
            // 200, 650 and 150.
            int reszta = Splitter1->width() - szer;
            for (int i = 2; i < rozmiary.size(); ++i) {
                QWidget* panel = Splitter1->widget(i);
                rozmiary[i] = qMax(rozmiary.at(i), panel->sizeHint().width());
                if (panel->isVisibleTo(Splitter1))
                    reszta -= rozmiary.at(i);
            }
            rozmiary[0] = szer;
            rozmiary[1] = qMax(1, reszta);
            Splitter1->setSizes(rozmiary);
            // Any stored text other than "0" means on; a missing entry means off.
            BTreeSavePos->setChecked(UserIni.ReadString(s, QStringLiteral("SaveFilterPos"), QStringLiteral("0"))
                                         .trimmed() != QLatin1String("0"));
        }
        BRokFiltruj->setChecked(UserIni.ReadString(s, QStringLiteral("BRokFiltruj"), QStringLiteral("0")).trimmed()
                                != QLatin1String("0"));
        if (BOpen->isEnabled())
            OdczytajDrzewo(3);
    }
    TFBrowser::showEvent(e);
}

void TFBrowserTree::closeEvent(QCloseEvent* e)
{
    const QString s = SekcjaPozycjiOkna();
    TFBrowser::closeEvent(e);
    if (drzewoZapisane_)
        return;
    drzewoZapisane_ = true;
    UserIni.WriteString(s, QStringLiteral("BRokFiltruj"), BRokFiltruj->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // With the tree pane hidden, the stored width, position setting and automatic tree keep their
    // earlier values. The year button above is stored either way.
    if (!TreePanel->isHidden()) {
        UserIni.WriteString(s, QStringLiteral("TreeWidth"), QString::number(TreePanel->width()));
        UserIni.WriteString(s, QStringLiteral("SaveFilterPos"),
                            BTreeSavePos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        // FormCreate disables this button when there are no filter components, so no tree is
        // written then.
        if (BSave->isEnabled())
            chronione([this] { ZapiszDrzewo(2); });
    }
}

bool TFBrowserTree::eventFilter(QObject* o, QEvent* e)
{
    auto* widget = qobject_cast<QWidget*>(o);
    // Covers the tree and all widgets inside it, the viewport included, so the swallowed keys are
    // caught wherever in the tree the focus is.
    const bool wDrzewie = widget && (widget == ProTree || ProTree->isAncestorOf(widget));
    if (wDrzewie && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
        && klawiszDrzewa(static_cast<QKeyEvent*>(e)->key()))
        return true;
    if (o == ProTree->viewport()) {
        TFilterTree& drzewo = Filtry.DrzewoFiltrow;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            // Only noted; the press still goes on to the view, which needs it to select the item.
            poczatekPrzeciagania_ = static_cast<QMouseEvent*>(e)->position().toPoint();
            break;
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            const TFilterNode* w = drzewo.Focused();
            // A drag needs the left button, a focused group node and enough distance from the
            // press. The distance is the sum of both axes: 6 right and 5 down make 11, enough if
            // the platform's limit is 10.
            if ((m->buttons() & Qt::LeftButton) && w && w->Data() && w->Data()->JestGrupa()
                && (m->position().toPoint() - poczatekPrzeciagania_).manhattanLength()
                       >= QApplication::startDragDistance()) {
                auto* drag = new QDrag(ProTree);
                auto* dane = new QMimeData;
                dane->setData(QString::fromLatin1(MimeWezla), QByteArray::number(drzewo.AbsoluteIndex(w)));
                // The drag takes ownership of the mime data, so dane is not deleted here.
                drag->setMimeData(dane);
                if (PrzebiegPrzeciagania) {
                    PrzebiegPrzeciagania(*drag);
                    // In this branch exec() is not called here, so the drag object is disposed of
                    // explicitly, once control is back in the event loop.
                    drag->deleteLater();
                } else {
                    drag->exec(Qt::MoveAction);
                }
                // The view does not see this move, so it cannot start a selection sweep of its
                // own.
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Enter and move events both derive from QDropEvent, so one cast serves them. The
            // answer is worked out again at each position: yes over a node other than
            // "Zaznaczone", no over empty space.
            auto* d = static_cast<QDropEvent*>(e);
            const TFilterNode* cel = WezelElementu(ProTree->itemAt(d->position().toPoint()));
            if (d->mimeData()->hasFormat(QString::fromLatin1(MimeWezla)) && cel && cel != drzewo.Zaznaczone())
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            TFilterNode* cel = WezelElementu(ProTree->itemAt(d->position().toPoint()));
            TFilterNode* wezel = drzewo.NodeAt(d->mimeData()->data(QString::fromLatin1(MimeWezla)).toInt());
            // Dropping a node on itself, on empty space or on "Zaznaczone" changes nothing.
            if (cel && wezel && cel != wezel && cel != drzewo.Zaznaczone()) {
                try {
                    // View and list are refreshed only after a successful move.
                    if (drzewo.PrzeniesWezel(wezel, cel)) {
                        cel->Expanded = true;   // the moved group stays in sight
                        PokazDrzewo();
                        ProTreeChange();
                    }
                } catch (...) {
                    // A failed move leaves the tree as it was.
                }
            }
            // The event ends here whether or not a node moved. The view's own drop handling would
            // shift items without moving the nodes behind them.
            d->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    }
    return TFBrowser::eventFilter(o, e);
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
// The classification windows: the tree frame, the category list and card,
// the names dialog, the record's classifications frame with its select
// dialog, and the assignment to many entries. The work is in the services
// of classifications.h; the windows gather input and show the trees.
#include "dictionaries_ui/classification_windows.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/data/scoped.h"
#include "core/errors/exception.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::dictionaries_ui {

using namespace qx::dictionaries;

namespace {

// Trees of categories and classifications are loaded into QTreeWidget nodes, where a top-level
// node is a category and a deeper one a classification. Tick states live in Stany; the boxes
// mirror them, and wypelnianie_ keeps changes made by the code from being taken for the user's.
// The card writes new, renamed and deleted classifications at once, while the select dialog and
// the assignment window hold ticks until OK. Where one number names a choice, a positive one is a
// classification and a negative one a category. Windows without a connection of their own fall
// back on DataM.
constexpr int RolaId = Qt::UserRole;
constexpr int RolaKategorii = Qt::UserRole + 1;   // a category node: its category id (0 unknown)
constexpr int RolaObrazka = Qt::UserRole + 2;     // 0 active, 2 inactive category; 1, 3 classification

// Throws when there is no data module, so callers get a usable reference and need no null test.
qx::db::Connection& domyslnePolaczenie()
{
    if (!DataM)
        throw EMessOut(QStringLiteral("Brak połączenia z bazą danych."));
    return DataM->EditConnection.Physical();
}

// Any state other than ticked or partial shows as an empty box. This and zQt must stay inverse to
// each other, because the tree compares a box with its stored state to detect a real change.
Qt::CheckState naQt(int stan)
{
    return stan == StanyKlasyfikacji::Zaznaczony  ? Qt::Checked
           : stan == StanyKlasyfikacji::Czesciowy ? Qt::PartiallyChecked
                                                  : Qt::Unchecked;
}
int zQt(Qt::CheckState s)
{
    return s == Qt::Checked ? StanyKlasyfikacji::Zaznaczony
           : s == Qt::PartiallyChecked ? StanyKlasyfikacji::Czesciowy
                                       : StanyKlasyfikacji::Czysty;
}

// The kind of a node follows from its place in the tree, not from its data, so categories must
// stay at the top level. Null gives false, which is why IdKlasyfikacji tests for null as well.
bool jestKategoria(const QTreeWidgetItem* w)
{
    return w && !w->parent();
}

// The category list in browse mode, modally, without a command.
void pokazKategorieModalnie(QWidget* owner)
{
    const auto* fabryka = ObjectTypeRegistry::instance().listWindow(TypKategoriiKlasyfikacji);
    if (!fabryka)
        return;
    QObject* okno = (*fabryka)(owner);
    if (auto* lista = dynamic_cast<TFBrowser*>(okno))
        lista->PokazModalnie(nullptr);
    // The window comes from a factory as a plain object and is deleted here after use, whether or
    // not it was a browser. Otherwise it would live on as long as its owner.
    delete okno;
}

// Leaves active nodes in the default colours. Nothing resets a grey node, since nodes are created
// anew on each load.
void pokolorujNieaktywny(QTreeWidgetItem* w, bool aktywna)
{
    if (aktywna)
        return;
    w->setForeground(0, QColor(0x7F, 0x7F, 0x7F));
    w->setBackground(0, QColor(0xFE, 0xFF, 0xEF));
}

// Runs a list button's work: a refusal shows its own text, any other error
// the error's text; nothing leaves the button.
template <class F>
void zKomunikatemBledu(F&& praca)
{
    try {
        praca();
    } catch (const EMessOut& e) {
        // An EMessOut with no text ends the work silently.
        if (!e.message().isEmpty())
            PokazKomunikat(e.message(), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
    } catch (const std::exception& e) {
        PokazKomunikat(QString::fromUtf8(e.what()), QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
    }
}

} // namespace

// ---- the tree frame

TFrKlasyfikacjeTree::TFrKlasyfikacjeTree(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    ProTree = new QTreeWidget(this);
    ProTree->setHeaderHidden(true);
    // Nodes are sorted by name as they are added, so the order in which they are loaded decides
    // the nesting but not the order on screen.
    ProTree->setSortingEnabled(true);
    ProTree->sortByColumn(0, Qt::AscendingOrder);
    ProTree->setStyleSheet(QStringLiteral("QTreeWidget { background-color: #FFFFEF; }"));
    // Renaming starts from EdytujNazwe alone, which makes one node editable for the purpose;
    // double clicks and keys open no editor.
    ProTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProTree->installEventFilter(this);
    stCzekaj = new QLabel(QStringLiteral("Czekaj...."), this);
    stCzekaj->setAlignment(Qt::AlignCenter);
    stCzekaj->hide();
    v->addWidget(stCzekaj);
    v->addWidget(ProTree, 1);
    // Together with PokazDlaRekordu this delays loading: quick moves through a list of records end
    // in one query instead of one for each row.
    tmKlasyfikacje.setInterval(100);
    tmKlasyfikacje.setSingleShot(true);
    connect(&tmKlasyfikacje, &QTimer::timeout, this, [this] { WczytajDlaRekordu(); });
    connect(ProTree, &QTreeWidget::currentItemChanged, this, [this] { zmianaWyboru(); });
    connect(ProTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* w, int) {
        // The signal also fires when code changes a node's text, flags or box, and those changes
        // must not reach the states or the database.
        if (wypelnianie_)
            return;
        // A change on the node being renamed means the editor has delivered the new name, so it is
        // saved and not treated as a tick.
        if (edytowany_ && w->data(0, RolaId).toInt() == edytowany_ && !jestKategoria(w)) {
            koniecEdycji(w);
            return;
        }
        const int id = IdKlasyfikacji(w);
        // Stops here if the box already agrees with Stany, as it does when something other than
        // the tick has changed.
        if (!zPolami_ || !id || !Stany.Jest(id) || zQt(w->checkState(0)) == Stany.Stan(id))
            return;
        // The click goes into Stany first, and then the whole tree is redrawn from there, so boxes
        // of other nodes affected by the change follow too.
        Stany.Zmien(id, zQt(w->checkState(0)));
        PokazStany();
        if (PoZmianieStanu)
            PoZmianieStanu(id);
    });
}

// The connection is asked for at each use and not kept, so the tree follows its host when the
// host's command changes.
qx::db::Connection& TFrKlasyfikacjeTree::polaczenie()
{
    return Polaczenie ? Polaczenie() : domyslnePolaczenie();
}

// Returns 0 for no node and for a category. Callers use that 0 as "not a classification", so a
// category's id can never be taken for a classification's.
int TFrKlasyfikacjeTree::IdKlasyfikacji(const QTreeWidgetItem* w) const
{
    return w && !jestKategoria(w) ? w->data(0, RolaId).toInt() : 0;
}

QTreeWidgetItem* TFrKlasyfikacjeTree::Wybrany() const
{
    return ProTree->currentItem();
}

QTreeWidgetItem* TFrKlasyfikacjeTree::dodajKategorie(int id, const QString& nazwa, bool aktywna)
{
    auto* w = new QTreeWidgetItem(ProTree, {nazwa.trimmed()});
    w->setData(0, RolaId, id);
    w->setData(0, RolaKategorii, id);
    w->setData(0, RolaObrazka, aktywna ? 0 : 2);
    w->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    pokolorujNieaktywny(w, aktywna);
    return w;
}

// Adds one category's classifications below its node. Callers raise wypelnianie_ first, since
// setting flags and boxes fires itemChanged. Classifications enter Stany only when boxes are
// wanted, so in a plain tree no id is known there.
void TFrKlasyfikacjeTree::dodajKlasyfikacje(QTreeWidgetItem* kategoria, int idKategorii,
                                            const QList<Klasyfikacja>& lista, bool aktywna, bool pola)
{
    QHash<int, QTreeWidgetItem*> wezly;
    for (const Klasyfikacja& k : lista) {
        // A parent has to come before its children in the list. With 5 (no parent) followed by 8
        // (parent 5), node 8 lands under 5; in the reverse order 5 is not in the map yet and 8
        // would hang directly under the category.
        QTreeWidgetItem* rodzic = k.IdKorzenia ? wezly.value(k.IdKorzenia, kategoria) : kategoria;
        auto* w = new QTreeWidgetItem(rodzic, {k.Nazwa});
        w->setData(0, RolaId, k.Id);
        w->setData(0, RolaObrazka, aktywna ? 1 : 3);
        w->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        pokolorujNieaktywny(w, aktywna);
        if (pola) {
            w->setFlags(w->flags() | Qt::ItemIsUserCheckable);
            w->setCheckState(0, Qt::Unchecked);
            Stany.Dodaj(idKategorii, k);
        }
        wezly.insert(k.Id, w);
    }
}

// Loads the one category named by IdKategorii. If it is not found, the tree and Stany stay empty.
// The tree and the states are cleared together, so no state is left without a node.
void TFrKlasyfikacjeTree::wczytajKategorie(bool pola)
{
    wypelnianie_ = true;
    ProTree->clear();
    Stany.Wyczysc();
    zPolami_ = pola;
    KategoriaKlasyfikacji k;
    // The qualified name is needed: inside the class, the member function of the same name hides
    // the free one.
    if (qx::dictionaries::WczytajKategorie(polaczenie(), IdKategorii, k)) {
        QTreeWidgetItem* wezel = dodajKategorie(0, k.Nazwa, k.Aktywna);
        dodajKlasyfikacje(wezel, k.Id, k.Klasyfikacje, k.Aktywna, pola);
        ProTree->expandAll();
    }
    wypelnianie_ = false;
}

void TFrKlasyfikacjeTree::WczytajKategorie()
{
    wczytajKategorie(false);
}

void TFrKlasyfikacjeTree::WczytajKategorieZPolami()
{
    wczytajKategorie(true);
}

// Creates a node only, with nothing written to the database. The card renames this top node as the
// user types the category's name.
void TFrKlasyfikacjeTree::NowaKategoria()
{
    wypelnianie_ = true;
    ProTree->clear();
    ProTree->setCurrentItem(dodajKategorie(0, QStringLiteral("Nowa klasyfikacja"), true));
    wypelnianie_ = false;
}

// Writes the classification to the database at once and then adds its node, so a failed insert
// leaves no node behind. The selection stays on the parent, and that lets a series of names land
// side by side under it.
void TFrKlasyfikacjeTree::DodajKlasyfikacje(const QString& nazwa)
{
    QTreeWidgetItem* rodzic = Wybrany();
    if (nazwa.isEmpty() || !rodzic)
        return;
    // The level counts from the category: with the category selected the new node is at level 1,
    // and with a classification directly below it at level 2. In the first case IdKlasyfikacji
    // gives 0 as the parent's id.
    int poziom = 1;
    for (QTreeWidgetItem* p = rodzic->parent(); p; p = p->parent())
        ++poziom;
    auto& c = polaczenie();
    const int id = NowyIdKlasyfikacji(c);
    WstawKlasyfikacje(c, id, IdKlasyfikacji(rodzic), IdKategorii, nazwa, poziom);
    wypelnianie_ = true;
    auto* w = new QTreeWidgetItem(rodzic, {nazwa});
    w->setData(0, RolaId, id);
    w->setData(0, RolaObrazka, 1);
    w->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    wypelnianie_ = false;
}

// Adds the names one after another under the selected node. If the second of three fails, the
// first stays and the third is not tried.
void TFrKlasyfikacjeTree::DodajKlasyfikacjeSeria(const QString& tekst)
{
    try {
        for (const QString& n : NazwySerii(tekst))
            DodajKlasyfikacje(n);
    } catch (const std::exception&) {
        // An error ends the series without a message.
    }
    if (QTreeWidgetItem* w = Wybrany())
        w->setExpanded(true);
}

// Opens the editor on a classification; on a category or with no selection it does nothing. The id
// is remembered so that the itemChanged handler can recognise the finished edit.
void TFrKlasyfikacjeTree::EdytujNazwe()
{
    QTreeWidgetItem* w = Wybrany();
    if (!IdKlasyfikacji(w))
        return;
    edytowany_ = IdKlasyfikacji(w);
    // Changing the flags fires itemChanged, and edytowany_ is already set. Without the guard the
    // handler would take this for the end of the edit and save before the user has typed.
    wypelnianie_ = true;
    w->setFlags(w->flags() | Qt::ItemIsEditable);
    wypelnianie_ = false;
    ProTree->setFocus();
    ProTree->editItem(w, 0);
}

// Takes the edit right away again and saves the new text. The parent's id goes along unchanged, as
// 0 when the parent is the category.
void TFrKlasyfikacjeTree::koniecEdycji(QTreeWidgetItem* w)
{
    edytowany_ = 0;
    wypelnianie_ = true;
    w->setFlags(w->flags() & ~Qt::ItemIsEditable);
    wypelnianie_ = false;
    ZmienKlasyfikacje(polaczenie(), IdKlasyfikacji(w), IdKlasyfikacji(w->parent()), w->text(0));
}

// Asks first when the usage check yields a question; an empty question means the delete goes ahead
// without asking. The database comes first, so an error there keeps the node.
void TFrKlasyfikacjeTree::UsunKlasyfikacje()
{
    QTreeWidgetItem* w = Wybrany();
    const int id = IdKlasyfikacji(w);
    if (!id)
        return;
    auto& c = polaczenie();
    const QString pytanie = PytanieOUsunieciu(SprawdzUzycie(c, id), false);
    if (!pytanie.isEmpty()
        && PokazKomunikat(pytanie, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO) != IDYES)
        return;
    qx::dictionaries::UsunKlasyfikacje(c, id);
    // Qt removes a deleted item from its tree and deletes its child nodes with it.
    delete w;
}

QTreeWidgetItem* TFrKlasyfikacjeTree::ZnajdzWezel(int id) const
{
    // Classification nodes only: a category's id may equal a classification's.
    for (QTreeWidgetItemIterator it(ProTree); *it; ++it)
        if (!jestKategoria(*it) && (*it)->data(0, RolaId).toInt() == id)
            return *it;
    return nullptr;
}

// Shows a company's active categories in one tree with boxes. Stany is emptied, so unsaved ticks
// are lost and the caller has to load the states again.
void TFrKlasyfikacjeTree::WczytajWszystkieKategorie(int idFirmy)
{
    wypelnianie_ = true;
    ProTree->clear();
    Stany.Wyczysc();
    zPolami_ = true;
    for (const auto& k : WczytajAktywneKategorie(polaczenie(), idFirmy)) {
        QTreeWidgetItem* w = dodajKategorie(k.Id, k.Nazwa, true);
        dodajKlasyfikacje(w, k.Id, k.Klasyfikacje, true, true);
    }
    ProTree->expandAll();
    wypelnianie_ = false;
}

// Copies the states to the boxes, never the other way. Without the guard, each setCheckState would
// come back through itemChanged as if the user had clicked.
void TFrKlasyfikacjeTree::PokazStany()
{
    wypelnianie_ = true;
    for (QTreeWidgetItemIterator it(ProTree); *it; ++it)
        if (const int id = IdKlasyfikacji(*it); id && Stany.Jest(id))
            (*it)->setCheckState(0, naQt(Stany.Stan(id)));
    wypelnianie_ = false;
}

// Notes the record and leaves the loading to the timer. Calls for records 10 and 11 within 100 ms
// load just 11, because the fields are read when the timer fires. TFrKlasyfikacje passes a table
// name that is already mapped, so TabelaPowiazanKlasyfikacji has to return such a name unchanged.
void TFrKlasyfikacjeTree::PokazDlaRekordu(const QString& tabela, int idRekordu)
{
    NazwaTabeliPowiazan = TabelaPowiazanKlasyfikacji(tabela);
    IdRekordu = idRekordu;
    if (!tmKlasyfikacje.isActive())
        tmKlasyfikacje.start();
}

// Loads the record's classifications right away, as a tree without boxes. It can be called
// directly as well as by the timer, so a pending start is cancelled first to avoid loading twice.
void TFrKlasyfikacjeTree::WczytajDlaRekordu()
{
    tmKlasyfikacje.stop();
    wypelnianie_ = true;
    ProTree->clear();
    zPolami_ = false;
    stCzekaj->show();
    try {
        for (const auto& k : WczytajKlasyfikacjeRekordu(polaczenie(), NazwaTabeliPowiazan, IdRekordu)) {
            QTreeWidgetItem* w = dodajKategorie(0, k.Nazwa, k.Aktywna);
            dodajKlasyfikacje(w, k.Id, k.Klasyfikacje, k.Aktywna, false);
            if (k.Aktywna)
                for (QTreeWidgetItemIterator it(w); *it; ++it)
                    (*it)->setExpanded(true);
        }
    } catch (...) {
        // The label and the guard are put back before the error goes on. If wypelnianie_ stayed
        // set, the tree would ignore the user's later changes.
        stCzekaj->hide();
        wypelnianie_ = false;
        throw;
    }
    stCzekaj->hide();
    wypelnianie_ = false;
}

// Renaming and deleting here apply to classifications, so the buttons are disabled on a category
// or with no selection. Both pointers are optional; a host without such buttons leaves them null.
void TFrKlasyfikacjeTree::zmianaWyboru()
{
    const bool klasyfikacja = IdKlasyfikacji(Wybrany()) != 0;
    for (QPushButton* b : {PrzyciskPopraw, PrzyciskUsun})
        if (b)
            b->setEnabled(klasyfikacja);
}

// Toggles the current classification and moves to the next visible row, or to the previous one
// with Shift, so a list can be ticked with repeated key presses. A category is just passed over,
// and at either end the selection stays put.
void TFrKlasyfikacjeTree::Spacja(bool wstecz)
{
    QTreeWidgetItem* w = Wybrany();
    if (!w)
        return;
    if (const int id = IdKlasyfikacji(w); id && zPolami_ && Stany.Jest(id)) {
        Stany.Przelacz(id);
        PokazStany();
        if (PoZmianieStanu)
            PoZmianieStanu(id);
    }
    if (QTreeWidgetItem* n = wstecz ? ProTree->itemAbove(w) : ProTree->itemBelow(w))
        ProTree->setCurrentItem(n);
}

bool TFrKlasyfikacjeTree::eventFilter(QObject* o, QEvent* e)
{
    if (o == ProTree && e->type() == QEvent::KeyPress && zPolami_) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space) {
            Spacja(k->modifiers() & Qt::ShiftModifier);
            // The key is swallowed here. QTreeWidget toggles a box on Space too, and the two
            // changes would cancel each other.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- the category list

int TFGrupaKlasyfikacjiB::FirmaImportu = 0;

// Serves two uses: managing the current company's categories, and choosing from another company's
// during an import. In the second, everything that would change data is hidden or disabled. The
// grid is moved into a group box next to a preview tree of the current category.
TFGrupaKlasyfikacjiB::TFGrupaKlasyfikacjiB(QWidget* owner) : TFBrowser(owner)
{
    setWindowTitle(QStringLiteral("Klasyfikacje"));
    LBig->setText(QStringLiteral("Klasyfikacje"));
    UstawTypObiektu(TypKategoriiKlasyfikacji);
    BrowseDataSet.SqlSource = QStringLiteral("select id,nazwa, aktywna from RV_grupa_klasyfikacji");
    BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    DBGrid->Model()->SetCaption(QStringLiteral("nazwa"), QStringLiteral("Nazwa kategorii"));
    DBGrid->Model()->SetCaption(QStringLiteral("aktywna"), QStringLiteral("Aktywna"));
    DBGrid->setColumnWidth(1, 200);
    DBGrid->setColumnWidth(2, 60);
    resize(qMax(width(), 760), qMax(height(), 420));

    FrPodglad = new TFrKlasyfikacjeTree(this);
    auto* podglad = new QGroupBox(QStringLiteral(" Podgląd drzewa klasyfikacji "), this);
    (new QVBoxLayout(podglad))->addWidget(FrPodglad);
    auto* kategoria = new QGroupBox(QStringLiteral(" Kategoria "), this);
    auto* vk = new QVBoxLayout(kategoria);
    if (auto* l = qobject_cast<QBoxLayout*>(DBGrid->parentWidget()->layout())) {
        // The position is taken before the grid leaves the layout, so that the grid and preview go
        // back to the same place.
        const int i = l->indexOf(DBGrid);
        l->removeWidget(DBGrid);
        vk->addWidget(DBGrid);
        auto* h = new QHBoxLayout;
        h->addWidget(kategoria, 1);
        h->addWidget(podglad, 1);
        l->insertLayout(i, h, 1);
    } else {
        // If the base window's layout is not a box layout, the grid stays where it is and the
        // preview is added after it. The empty group box is hidden.
        DBGrid->parentWidget()->layout()->addWidget(podglad);
        kategoria->hide();
    }

    BImportuj = new QPushButton(QStringLiteral("&Importuj z firmy"), this);
    BImportuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    if (QLayout* przyciski = BClose->parentWidget()->layout())
        przyciski->addWidget(BImportuj);
    connect(BImportuj, &QPushButton::clicked, this, [this] { BImportujClick(); });

    auto* aktywnosc = BrowserMenu->addMenu(QStringLiteral("Zmień aktywność"));
    mWlacz = aktywnosc->addAction(QStringLiteral("Włącz"), this, [this] { ZmienAktywnosc(true); });
    mWylacz = aktywnosc->addAction(QStringLiteral("Wyłącz"), this, [this] { ZmienAktywnosc(false); });

    // The delete takes the category's tree and links with it.
    disconnect(BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    connect(BDel, &QAbstractButton::clicked, this, [this] { BDelClick(); });

    if (TrybInnejFirmy()) {
        BImportuj->hide();
        for (QWidget* b : {static_cast<QWidget*>(BInsert), static_cast<QWidget*>(BUpdate),
                           static_cast<QWidget*>(BDel), static_cast<QWidget*>(BDrukuj)})
            b->setEnabled(false);
        UsunDozwolony = false;
        aktywnosc->menuAction()->setVisible(false);
    }
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] {
        // HaveRows may come again after a refresh, and the grid may have a new selection model by
        // then. Comparing with the last one connects each new model once and avoids loading the
        // preview twice for one move.
        if (auto* wybor = DBGrid->selectionModel(); wybor && wybor != wybor_) {
            wybor_ = wybor;
            connect(wybor, &QItemSelectionModel::currentRowChanged, this, [this] { PokazPodglad(); });
        }
        // The starting value can be located only once there are rows. It is used a single time, so
        // a later refresh does not pull the user back to it.
        if (wartoscStartowa_ != 0) {
            UstawNaWartosc(wartoscStartowa_);
            wartoscStartowa_ = 0;
        } else {
            PokazPodglad();
        }
    });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { FrPodglad->ProTree->clear(); });
}

qx::db::Connection& TFGrupaKlasyfikacjiB::polaczenie()
{
    return Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : domyslnePolaczenie();
}

// The base class runs first, and then its main filter is replaced. For company 5 with TylkoAktywne
// set to 1 the result is "ID_FIRMY  = 5 and coalesce(Aktywna,0) = 1", so a category whose activity
// is null counts as inactive.
void TFGrupaKlasyfikacjiB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    const int firma = TrybInnejFirmy() ? IdInnejFirmy : AktualnaFirma.Id;
    QString filtr = QStringLiteral("ID_FIRMY  = ") + QString::number(firma);
    if (PobierzParametr(QStringLiteral("TylkoAktywne")).toInt() != 0)
        filtr += QStringLiteral(" and coalesce(Aktywna,0) = 1");
    BrowseDataSet.SqlMainFilter = filtr;
}

// Loads the tree for the current row, or an empty one for id 0 when there is no row. Selecting the
// top node means that the category itself is the result until the user picks a classification.
void TFGrupaKlasyfikacjiB::PokazPodglad()
{
    const auto id = DBGrid->CurrentId();
    FrPodglad->IdKategorii = id ? int(*id) : 0;
    FrPodglad->Polaczenie = [this]() -> qx::db::Connection& { return polaczenie(); };
    FrPodglad->WczytajKategorie();
    FrPodglad->ProTree->setCurrentItem(FrPodglad->ProTree->topLevelItem(0));
}

// Takes the same signed number that WynikWyboru returns: -12 goes to category 12, while 34 looks
// up the category of classification 34 and then selects its node. With 0 just the focus moves.
void TFGrupaKlasyfikacjiB::UstawNaWartosc(int wartosc)
{
    if (wartosc < 0) {
        DBGrid->LocateId(-wartosc);
        PokazPodglad();
    } else if (wartosc > 0) {
        DBGrid->LocateId(KategoriaZKlasyfikacji(polaczenie(), wartosc));
        // Called directly, since the row may already be current and then no signal would load the
        // tree that is searched next.
        PokazPodglad();
        if (QTreeWidgetItem* w = FrPodglad->ZnajdzWezel(wartosc))
            FrPodglad->ProTree->setCurrentItem(w);
    }
    DBGrid->setFocus();
}

// A selected classification 34 gives "34"; with the category node selected, category 12 gives
// "-12". With no category the result is "0", which callers read as no choice.
QString TFGrupaKlasyfikacjiB::WynikWyboru() const
{
    if (const int id = FrPodglad->IdKlasyfikacji(FrPodglad->Wybrany()))
        return QString::number(id);
    return QString::number(-FrPodglad->IdKategorii);
}

// The starting value has to be stored before the base class shows the window, because the HaveRows
// handler uses it while the window runs. Cancelling returns the value passed in, with "0" in place
// of an empty one.
QString TFGrupaKlasyfikacjiB::PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                                            QStringList* zaznaczone)
{
    wartoscStartowa_ = biezacyId.toInt();
    TFBrowser::PokazDoWyboru(biezacyId, polecenie, transakcja, zaznaczone);
    if (result() != QDialog::Accepted)
        return biezacyId.isEmpty() ? QStringLiteral("0") : biezacyId;
    return WynikWyboru();
}

// Marked rows take precedence, and the current row counts only if none is marked. The marked ids
// come in no fixed order, so they are sorted to make the processing order repeatable.
QList<qint64> TFGrupaKlasyfikacjiB::wybrane() const
{
    QList<qint64> ids = DBGrid->MarkedIds().values();
    if (ids.isEmpty())
        if (const auto id = DBGrid->CurrentId())
            ids << *id;
    std::sort(ids.begin(), ids.end());
    return ids;
}

void TFGrupaKlasyfikacjiB::ZmienAktywnosc(bool aktywna)
{
    if (TrybInnejFirmy())
        return;
    ZmienAktywnoscKategorii(polaczenie(), wybrane(), aktywna);
    Odswiez();
}

void TFGrupaKlasyfikacjiB::BDelClick()
{
    if (!BDel->isEnabled())
        return;
    // A return inside this block leaves only the lambda, so the focus goes back to the grid after
    // a refusal or an error as well.
    zKomunikatemBledu([&] {
        SprawdzUprawnienieFormatki(TypKategoriiKlasyfikacji, QStringLiteral(".Usu"), -1);
        const QList<qint64> ids = wybrane();
        if (ids.isEmpty())
            return;
        auto& c = polaczenie();
        if (const auto id = DBGrid->CurrentId()) {
            // The minus sign tells the usage check that the id is a category's, following the same
            // rule as the list's result.
            const QString pytanie = PytanieOUsunieciu(SprawdzUzycie(c, -int(*id)), true);
            if (!pytanie.isEmpty()
                && PokazKomunikat(pytanie, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO) != IDYES)
                return;
        }
        if (PokazKomunikat(PytanieOUsuniecie(TypKategoriiKlasyfikacji, int(DBGrid->MarkedCount())),
                           QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
            != IDYES)
            return;
        UsunKategorie(c, ids);
        // The marks would otherwise keep the ids of deleted rows, and wybrane would return them
        // the next time.
        DBGrid->SetMarkedIds({});
        Odswiez();
    });
    DBGrid->setFocus();
}

// Copies categories from another company into the current one. The user picks the company, then
// picks in this same kind of list opened for that company; names are checked before anything is
// copied.
void TFGrupaKlasyfikacjiB::BImportujClick()
{
    zKomunikatemBledu([&] {
        SprawdzUprawnienie(QStringLiteral("RV.Fm.KartotFirm.Klas.Imp"));
        // Starts on the company chosen last time, or on the current one if none has been chosen
        // yet.
        const int start = FirmaImportu ? FirmaImportu : AktualnaFirma.Id;
        TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("NoButtons"));
        const int firma = SelectFromBrowser(3, QString::number(start), nullptr, false, 0, nullptr).toInt();
        if (firma == 0)
            return;
        if (firma == AktualnaFirma.Id) {
            PokazKomunikat(QStringLiteral("Musisz wybrać inną firmę niż aktualna !"), QStringLiteral("Uwaga !"),
                           MB_ICONINFORMATION | MB_OK);
            return;
        }
        FirmaImportu = firma;
        // Must be added before the list opens: this is how the second list learns whose categories
        // to show.
        TListaParametrow::Dodaj(QStringLiteral("InnaFirma"), firma);
        QStringList zaznaczone;
        const int wynik = SelectFromBrowser(TypKategoriiKlasyfikacji, QStringLiteral("0"), nullptr, false, 0,
                                            &zaznaczone)
                              .toInt();
        auto& c = polaczenie();
        QList<qint64> doImportu;
        for (const QString& z : zaznaczone)
            doImportu << z.toLongLong();
        // Marked categories are checked as a group, and a single name that already exists here
        // stops the whole import.
        if (!doImportu.isEmpty()) {
            const QStringList nazwy = KonfliktyImportu(c, AktualnaFirma.Id, doImportu);
            if (!nazwy.isEmpty()) {
                PokazKomunikat(KomunikatKonfliktuImportu(nazwy), QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
                return;
            }
        } else if (wynik != 0) {
            // With nothing marked, the single result counts: -7 means category 7, while 34 is a
            // classification and is replaced by the category it belongs to.
            const int kategoria = wynik < 0 ? -wynik : KategoriaZKlasyfikacji(c, wynik);
            if (KategorieONazwie(c, AktualnaFirma.Id, kategoria) > 0) {
                PokazKomunikat(QStringLiteral("W bieżącej firmie istnieje już kategoria o tej nazwie"),
                               QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
                return;
            }
            doImportu << kategoria;
        }
        for (qint64 id : doImportu)
            c.exec(QStringLiteral("exec RV_KopiujKlasyfikacje ") + QString::number(id) + u','
                   + QString::number(AktualnaFirma.Id));
        if (!doImportu.isEmpty())
            Odswiez();
    });
}

// ---- the category card

TFGrupaKlasyfikacji::TFGrupaKlasyfikacji(QWidget* owner) : TFFormatkaEdit(owner)
{
    LabelName->setText(QStringLiteral("Kategoria"));
    resize(520, 460);
    auto* v = new QVBoxLayout(Klient);
    auto* f = new QFormLayout;
    ENazwa = new QLineEdit(Klient);
    ENazwa->setMaxLength(30);
    f->addRow(QStringLiteral("Nazwa kategorii"), ENazwa);
    cbAktywna = new QCheckBox(QStringLiteral("Kategoria aktywna"), Klient);
    f->addRow(QString(), cbAktywna);
    v->addLayout(f);
    auto* g = new QGroupBox(QStringLiteral(" Klasyfikacje "), Klient);
    auto* h = new QHBoxLayout(g);
    FrDrzewo = new TFrKlasyfikacjeTree(g);
    h->addWidget(FrDrzewo, 1);
    auto* przyciski = new QVBoxLayout;
    BDodaj = new QPushButton(QStringLiteral("&Dodaj"), g);
    BPopraw = new QPushButton(QStringLiteral("&Popraw"), g);
    BUsun = new QPushButton(QStringLiteral("&Usuń"), g);
    for (QPushButton* b : {BDodaj, BPopraw, BUsun})
        przyciski->addWidget(b);
    przyciski->addStretch();
    h->addLayout(przyciski);
    v->addWidget(g, 1);
    BDodaj->setShortcut(QKeySequence(Qt::Key_Insert));
    BPopraw->setShortcut(QKeySequence(Qt::Key_F2));
    BUsun->setShortcut(QKeySequence(Qt::Key_Delete));
    // The tree switches these buttons on and off as its selection moves between the category and
    // its classifications.
    FrDrzewo->PrzyciskPopraw = BPopraw;
    FrDrzewo->PrzyciskUsun = BUsun;
    // Evaluated at each call, so tree changes go through the card's command once it has one, and
    // before that through the default connection.
    FrDrzewo->Polaczenie = [this]() -> qx::db::Connection& {
        return Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : domyslnePolaczenie();
    };
    // Kept as a function member, so the way the names are obtained can be replaced without
    // touching BInsertClick.
    PobierzNazwy = [this] { return TFKlasyfikacja::PobierzNazwy(this); };
    connect(BDodaj, &QPushButton::clicked, this, [this] { BInsertClick(); });
    connect(BPopraw, &QPushButton::clicked, this, [this] { FrDrzewo->EdytujNazwe(); });
    connect(BUsun, &QPushButton::clicked, this, [this] { FrDrzewo->UsunKlasyfikacje(); });
    InsertCommand = QStringLiteral("insert into RV_grupa_klasyfikacji  (ID, NAZWA, ID_FIRMY,Aktywna)\r\nvalues "
                                   "(:parID, :parNAZWA, :parID_FIRMY, :parAktywna)");
    UpdateCommand = QStringLiteral("update RV_Grupa_Klasyfikacji set\r\nNAZWA =:ParNAZWA,\r\nID_FIRMY=:ParID_Firmy,"
                                   "\r\nAktywna=:ParAktywna\r\nwhere ID=:ParID");
}

void TFGrupaKlasyfikacji::PrepareForm(bool)
{
    // Dropped first for two reasons: filling the name below must not run the handler, and
    // preparing the card again must not connect it a second time.
    disconnect(ENazwa, &QLineEdit::textChanged, this, nullptr);
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        ENazwa->setText(Rekord->FieldByName(QStringLiteral("NAZWA")).AsString().trimmed());
        cbAktywna->setChecked(Rekord->FieldByName(QStringLiteral("AKTYWNA")).AsInteger() != 0);
        FrDrzewo->IdKategorii = PobierzIdObiektu();
        FrDrzewo->WczytajKategorie();
        setWindowTitle(QStringLiteral("Edycja kategorii"));
    } else {
        // The id is reserved before the category's own row is inserted, because classifications
        // added on the card are written at once and need it.
        UstawIdObiektu(NowyIdKategorii(FrDrzewo->Polaczenie()));
        FrDrzewo->NowaKategoria();
        cbAktywna->setChecked(true);
        ENazwa->clear();
        setWindowTitle(QStringLiteral("Dodawanie nowej kategorii"));
    }
    LName->setText(ENazwa->text());
    FrDrzewo->IdKategorii = PobierzIdObiektu();
    connect(ENazwa, &QLineEdit::textChanged, this, [this](const QString& t) {
        LName->setText(t);
        if (QTreeWidgetItem* k = FrDrzewo->ProTree->topLevelItem(0))
            k->setText(0, t);
    });
    ENazwa->setFocus();
}

// Selects the category when the card appears, so that adding works at once: DodajKlasyfikacje does
// nothing without a selected parent.
void TFGrupaKlasyfikacji::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    FrDrzewo->ProTree->setCurrentItem(FrDrzewo->ProTree->topLevelItem(0));
}

void TFGrupaKlasyfikacji::BInsertClick()
{
    // Under the node selected before the dialog opened.
    QTreeWidgetItem* wybrany = FrDrzewo->Wybrany();
    if (!wybrany)
        FrDrzewo->ProTree->setCurrentItem(FrDrzewo->ProTree->topLevelItem(0));
    const QString tekst = PobierzNazwy();
    if (wybrany)
        FrDrzewo->ProTree->setCurrentItem(wybrany);
    // A cancelled dialog yields an empty text, and DodajKlasyfikacje ignores empty names, so
    // nothing is added.
    FrDrzewo->DodajKlasyfikacjeSeria(tekst);
}

// Requires at least one classification and a name, in that order. Each refusal moves the focus to
// the place to correct and then throws.
void TFGrupaKlasyfikacji::BOKClick()
{
    QTreeWidgetItem* k = FrDrzewo->ProTree->topLevelItem(0);
    if (!k || k->childCount() == 0) {
        FrDrzewo->ProTree->setFocus();
        throw EMessOut(QStringLiteral("Nie wypełniłeś klasyfikacji dla tej kategorii !"));
    }
    if (ENazwa->text().isEmpty()) {
        ENazwa->setFocus();
        throw EMessOut(QStringLiteral("Proszę wybrać nazwę kategorii"));
    }
}

void TFGrupaKlasyfikacji::ApplyChanges(TCommand& p)
{
    // These names differ in letter case from those in the SQL texts, so the lookup has to ignore
    // case. The company is the current one in both modes.
    p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("parNazwa")).Value = ENazwa->text();
    p.ParamByName(QStringLiteral("parAktywna")).Value = cbAktywna->isChecked() ? 1 : 0;
    p.ParamByName(QStringLiteral("parID_Firmy")).Value = AktualnaFirma.Id;
}

// ---- the names dialog

TFKlasyfikacja::TFKlasyfikacja(QWidget* owner) : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Dodaj klasyfikacje"));
    LabelName->setText(QStringLiteral("Klasyfikacje"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(Klient);
    v->addWidget(new QLabel(QStringLiteral("Klasyfikacje znajdujące się na jednym poziomie drzewa można wpisywać"), Klient));
    v->addWidget(new QLabel(QStringLiteral("seriami oddzielając je przecinkami."), Klient));
    auto* f = new QFormLayout;
    ENazwy = new QLineEdit(Klient);
    f->addRow(QStringLiteral("Nazwy"), ENazwy);
    v->addLayout(f);
    connect(ENazwy, &QLineEdit::textChanged, LName, &QLabel::setText);
}

// Runs the dialog and returns the typed text. Any way of closing it other than OK gives an empty
// string.
QString TFKlasyfikacja::PobierzNazwy(QWidget* owner)
{
    TFKlasyfikacja d(owner);
    d.ENazwy->clear();
    d.ENazwy->setFocus();
    return d.exec() == mrOk ? d.ENazwy->text() : QString();
}

// ---- the select dialog

TFKlasyfikacjeSelect::TFKlasyfikacjeSelect(QWidget* owner) : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Wybierz klasyfikacje"));
    resize(420, 440);
    auto* v = new QVBoxLayout(Klient);
    FrDrzewo = new TFrKlasyfikacjeTree(Klient);
    v->addWidget(FrDrzewo);
}

// Loads the category's tree first, since that clears Stany, then marks the links the record
// already has and shows them. They go in through UstawWczytany as loaded states, not as changes by
// the user. An unknown or zero preselekcja falls back on the category node.
void TFKlasyfikacjeSelect::Przygotuj(const QString& tabela, const std::function<qx::db::Connection&()>& polaczenie,
                                     int preselekcja, int idRekordu, int idKategorii)
{
    tabela_ = TabelaPowiazanKlasyfikacji(tabela);
    rekord_ = idRekordu;
    kategoria_ = idKategorii;
    FrDrzewo->Polaczenie = polaczenie;
    FrDrzewo->IdKategorii = idKategorii;
    FrDrzewo->WczytajKategorieZPolami();
    for (int id : KlasyfikacjeRekorduWKategorii(FrDrzewo->Polaczenie ? FrDrzewo->Polaczenie() : domyslnePolaczenie(),
                                                tabela_, idRekordu, idKategorii))
        FrDrzewo->Stany.UstawWczytany(id, StanyKlasyfikacji::Zaznaczony);
    FrDrzewo->PokazStany();
    QTreeWidgetItem* kategoria = FrDrzewo->ProTree->topLevelItem(0);
    LName->setText(kategoria ? kategoria->text(0) : QString());
    QTreeWidgetItem* start = preselekcja ? FrDrzewo->ZnajdzWezel(preselekcja) : nullptr;
    FrDrzewo->ProTree->setCurrentItem(start ? start : kategoria);
}

// Passes on the complete set of ticked classifications of this one category, together with the
// category's id.
void TFKlasyfikacjeSelect::Zapisz()
{
    auto& c = FrDrzewo->Polaczenie ? FrDrzewo->Polaczenie() : domyslnePolaczenie();
    ZapiszKlasyfikacjeRekordu(c, tabela_, rekord_, kategoria_,
                              FrDrzewo->Stany.WStanie(StanyKlasyfikacji::Zaznaczony, kategoria_));
}

void TFKlasyfikacjeSelect::BOKClick()
{
    Zapisz();
}

// Returns 1 after OK and 2 otherwise. BKWybierzClick tests for 1, and a replacement for Wybierz
// has to keep to that.
int TFKlasyfikacjeSelect::WybierzKlasyfikacje(QWidget* owner, const QString& tabela,
                                              const std::function<qx::db::Connection&()>& polaczenie,
                                              int preselekcja, int idRekordu, int idKategorii)
{
    TFKlasyfikacjeSelect d(owner);
    d.Przygotuj(tabela, polaczenie, preselekcja, idRekordu, idKategorii);
    return d.exec() == mrOk ? 1 : 2;
}

// ---- the record's classifications frame

TFrKlasyfikacje::TFrKlasyfikacje(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    auto* lewa = new QGroupBox(QStringLiteral(" Dostępne aktywne kategorie "), this);
    Kategorie = new QTreeWidget(lewa);
    Kategorie->setHeaderLabels({QStringLiteral("Nazwa kategorii")});
    Kategorie->setRootIsDecorated(false);
    Kategorie->header()->resizeSection(0, 200);
    (new QVBoxLayout(lewa))->addWidget(Kategorie);
    auto* prawa = new QGroupBox(QStringLiteral(" Wybrane klasyfikacje "), this);
    FrKlasyfikacjeTree = new TFrKlasyfikacjeTree(prawa);
    FrKlasyfikacjeTree->ProTree->setStyleSheet(
        QStringLiteral("QTreeWidget { background-color: %1; }").arg(TQXDBGrid::KolorWindows(OpcjeIni.DrzewkoTlo).name()));
    (new QVBoxLayout(prawa))->addWidget(FrKlasyfikacjeTree);
    h->addWidget(lewa, 1);
    h->addWidget(prawa, 1);
    v->addLayout(h, 1);
    auto* dol = new QHBoxLayout;
    BKlasyfikacje = new QPushButton(QStringLiteral("Klasyfikacje"), this);
    BKWybierz = new QPushButton(QStringLiteral("Wybierz"), this);
    BPobierzZNadrzednego = new QPushButton(QStringLiteral("Pobierz klasy&fikacje z dokumentu z księgi"), this);
    LBPobierzZNadrzednego = new QLabel(QStringLiteral("Ctrl+F"), this);
    BKlasyfikacje->setShortcut(QKeySequence(Qt::Key_F4));
    for (QWidget* w : {static_cast<QWidget*>(BKlasyfikacje), static_cast<QWidget*>(BKWybierz),
                       static_cast<QWidget*>(BPobierzZNadrzednego), static_cast<QWidget*>(LBPobierzZNadrzednego)})
        dol->addWidget(w);
    dol->addStretch();
    v->addLayout(dol);
    BPobierzZNadrzednego->hide();
    LBPobierzZNadrzednego->hide();
    BKWybierz->setEnabled(false);
    Wybierz = [this](int kategoria) {
        return TFKlasyfikacjeSelect::WybierzKlasyfikacje(this, NazwaTabeliPowiazan, Polaczenie, 0, IdRekordu, kategoria);
    };
    connect(BKlasyfikacje, &QPushButton::clicked, this, [this] { BKlasyfikacjeClick(); });
    connect(BKWybierz, &QPushButton::clicked, this, [this] { BKWybierzClick(); });
    connect(Kategorie, &QTreeWidget::itemDoubleClicked, this, [this] { BKWybierzClick(); });
    connect(BPobierzZNadrzednego, &QPushButton::clicked, this, [this] { BPobierzZNadrzednegoClick(); });
}

void TFrKlasyfikacje::odswiezKategorie()
{
    Kategorie->clear();
    // A negative company means none has been set yet. The connection is tested too, because
    // domyslnePolaczenie would throw without DataM; in both cases the list just stays empty.
    if (firma_ >= 0 && (Polaczenie || DataM))
        for (const auto& k : WczytajAktywneKategorie(Polaczenie ? Polaczenie() : domyslnePolaczenie(), firma_)) {
            auto* w = new QTreeWidgetItem(Kategorie, {k.Nazwa});
            w->setData(0, RolaId, k.Id);
        }
    Kategorie->setCurrentItem(Kategorie->topLevelItem(0));
    BKWybierz->setEnabled(Kategorie->topLevelItemCount() > 0);
}

void TFrKlasyfikacje::Wczytaj(const std::function<qx::db::Connection&()>& polaczenie, const QString& tabela,
                              int idNadrzednego, int idRekordu)
{
    // Does nothing when the same record is asked for again, unless DoPrzeladowania demands a
    // reload. Hosts can therefore call this repeatedly without new queries.
    if (!DoPrzeladowania && idRekordu == IdRekordu)
        return;
    IdRekordu = idRekordu;
    Polaczenie = polaczenie;
    NazwaTabeliPowiazan = TabelaPowiazanKlasyfikacji(tabela);
    odswiezKategorie();
    FrKlasyfikacjeTree->Polaczenie = polaczenie;
    FrKlasyfikacjeTree->PokazDlaRekordu(NazwaTabeliPowiazan, IdRekordu);
    // Copies from the parent just while none has been recorded; the copy records it, so later
    // calls do not repeat it. The tree was asked for above but loads by timer, after this has run,
    // and so shows the copied links.
    if (IdNadrzednego == 0 && idNadrzednego != 0)
        KopiujZNadrzednego(idNadrzednego);
    DoPrzeladowania = false;
}

void TFrKlasyfikacje::OdswiezDrzewo()
{
    FrKlasyfikacjeTree->PokazDlaRekordu(NazwaTabeliPowiazan, IdRekordu);
}

void TFrKlasyfikacje::UstawFirme(int idFirmy)
{
    if (idFirmy == firma_)
        return;
    firma_ = idFirmy;
    IdFirmy = idFirmy;
    odswiezKategorie();
}

void TFrKlasyfikacje::PokazPobierzZNadrzednego(bool pokaz)
{
    BPobierzZNadrzednego->setVisible(pokaz);
    LBPobierzZNadrzednego->setVisible(pokaz);
}

// The window may have renamed, removed or switched off categories, so both the list and the
// record's tree are read again.
void TFrKlasyfikacje::BKlasyfikacjeClick()
{
    pokazKategorieModalnie(this);
    odswiezKategorie();
    OdswiezDrzewo();
}

// Also reached by a double click, which ignores the button's state, hence the test. After a save
// the flag makes the next Wczytaj reload even for the same record.
void TFrKlasyfikacje::BKWybierzClick()
{
    if (!BKWybierz->isEnabled() || !Kategorie->currentItem())
        return;
    if (Wybierz(Kategorie->currentItem()->data(0, RolaId).toInt()) == 1) {
        OdswiezDrzewo();
        DoPrzeladowania = true;
    }
}

// Records the parent even when it is 0, and then copies nothing. For parent 15 and record 42 the
// arguments are "15,42,0"; both are integers, so joining them into the text cannot break the
// statement.
void TFrKlasyfikacje::KopiujZNadrzednego(int idNadrzednego)
{
    IdNadrzednego = idNadrzednego;
    if (idNadrzednego == 0)
        return;
    auto& c = Polaczenie ? Polaczenie() : domyslnePolaczenie();
    c.exec(QStringLiteral("exec RV_KopiujKlasyfikacjeDoZapisu ") + QString::number(idNadrzednego) + u','
           + QString::number(IdRekordu) + QStringLiteral(",0"));
}

void TFrKlasyfikacje::BPobierzZNadrzednegoClick()
{
    if (IdNadrzednego == 0)
        return;
    KopiujZNadrzednego(IdNadrzednego);
    // Loads at once instead of through the timer, so the result of the button shows immediately.
    FrKlasyfikacjeTree->WczytajDlaRekordu();
}

// ---- the assignment to many entries

TFKategorieZapisow::TFKategorieZapisow(QWidget* owner, int idFirmy) : TFFormatka(owner), firma_(idFirmy)
{
    setWindowTitle(QStringLiteral("Przypisanie kategorii i klasyfikacji"));
    LabelName->setText(QStringLiteral("Lista wybranych zapisów wraz z przypisaniem do klasyfikacji"));
    resize(900, 520);
    if (firma_ == 0)
        firma_ = AktualnaFirma.Id;
    auto* v = new QVBoxLayout(Klient);
    auto* h = new QHBoxLayout;
    Zapisy = new QTreeWidget(Klient);
    Zapisy->setRootIsDecorated(false);
    Zapisy->setHeaderLabels({QStringLiteral("Numer dokumentu"), QStringLiteral("Data zapisu"),
                             QStringLiteral("Opis zdarzenia"), QStringLiteral("Nazwa kontrahenta "),
                             QStringLiteral("Przypisane ")});
    FrDrzewoKlasyfikacji = new TFrKlasyfikacjeTree(Klient);
    h->addWidget(Zapisy, 3);
    h->addWidget(FrDrzewoKlasyfikacji, 2);
    v->addLayout(h, 1);
    auto* dol = new QHBoxLayout;
    BPrzywroc = new QPushButton(QStringLiteral("&Przywróć"), Klient);
    BKategorie = new QPushButton(QStringLiteral("&Kategorie"), Klient);
    BPrzywroc->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    BKategorie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    dol->addWidget(BPrzywroc);
    dol->addWidget(BKategorie);
    dol->addStretch();
    v->addLayout(dol);
    FrDrzewoKlasyfikacji->Polaczenie = [this]() -> qx::db::Connection& {
        return Polaczenie ? Polaczenie() : domyslnePolaczenie();
    };
    // A tick changes which entries count as assigned, so the entries list follows each one, just
    // as it follows a move in the tree.
    FrDrzewoKlasyfikacji->PoZmianieStanu = [this](int) { PokazZapisy(); };
    connect(FrDrzewoKlasyfikacji->ProTree, &QTreeWidget::currentItemChanged, this, [this] { PokazZapisy(); });
    connect(BPrzywroc, &QPushButton::clicked, this, [this] { BPrzywrocStatusClick(); });
    connect(BKategorie, &QPushButton::clicked, this, [this] { WFButton1Click(); });
    // Without a connection the tree stays empty for now; WczytajDlaZapisow fills it later when it
    // finds no categories.
    if (Polaczenie || DataM)
        FrDrzewoKlasyfikacji->WczytajWszystkieKategorie(firma_);
}

// Resets the tree to what the database holds for the given entries, dropping unsaved ticks.
void TFKategorieZapisow::WczytajDlaZapisow(const QList<qint64>& zapisy)
{
    zapisy_ = zapisy;
    auto& c = FrDrzewoKlasyfikacji->Polaczenie();
    if (FrDrzewoKlasyfikacji->ProTree->topLevelItemCount() == 0)
        FrDrzewoKlasyfikacji->WczytajWszystkieKategorie(firma_);
    const auto ile = IleZapisowMaKlasyfikacje(c, firma_, zapisy);
    // Old ticks are cleared first, because a classification absent from the counts would otherwise
    // keep its earlier state.
    for (int id : FrDrzewoKlasyfikacji->Stany.WStanie(StanyKlasyfikacji::Zaznaczony)
                      + FrDrzewoKlasyfikacji->Stany.WStanie(StanyKlasyfikacji::Czesciowy))
        FrDrzewoKlasyfikacji->Stany.UstawWczytany(id, StanyKlasyfikacji::Czysty);
    // The count of entries with a classification is weighed against the number chosen: if two of
    // three entries have it, the state is StanDlaLiczby(2, 3).
    for (auto it = ile.cbegin(); it != ile.cend(); ++it)
        FrDrzewoKlasyfikacji->Stany.UstawWczytany(it.key(), StanDlaLiczby(it.value(), int(zapisy.size())));
    FrDrzewoKlasyfikacji->PokazStany();
    FrDrzewoKlasyfikacji->ProTree->setCurrentItem(FrDrzewoKlasyfikacji->ProTree->topLevelItem(0));
    PokazZapisy();
}

// Shows which chosen entries have the classification selected in the tree, including ticks not yet
// saved. A full state ticks all of them and an empty one none. The boxes are display only, since
// BOKClick saves from Stany.
void TFKategorieZapisow::PokazZapisy()
{
    Zapisy->clear();
    if (zapisy_.isEmpty())
        return;
    auto& c = FrDrzewoKlasyfikacji->Polaczenie();
    const int id = FrDrzewoKlasyfikacji->IdKlasyfikacji(FrDrzewoKlasyfikacji->Wybrany());
    const int stan = id ? FrDrzewoKlasyfikacji->Stany.Stan(id) : StanyKlasyfikacji::Czysty;
    QSet<qint64> maja;
    // Just the partial state needs the database, to tell which entries have the classification;
    // the other two states give the answer by themselves.
    if (stan == StanyKlasyfikacji::Czesciowy)
        for (auto r = c.exec(QStringLiteral("SELECT ID FROM RV_KLASYFIKACJA_ZAPISU WHERE ID_KLASYFIKACJI = ?"),
                             qx::db::Params(QVariantList{id}));
             !r.eof(); r.next())
            maja.insert(r.value(0).toLongLong());
    const QSet<qint64> wybrane(zapisy_.begin(), zapisy_.end());
    // The table is read in date order and the chosen entries are picked out here, so they appear
    // by date whatever their order in zapisy_.
    for (auto r = c.exec(QStringLiteral("SELECT ID, NR_DOKUMENTU, DATA_ZAPISU, OPIS_ZDARZENIA, KONTRAHENT_NAZWA FROM "
                                        "RV_ZAPIS ORDER BY DATA_ZAPISU, ID"));
         !r.eof(); r.next()) {
        const qint64 z = r.value(0).toLongLong();
        if (!wybrane.contains(z))
            continue;
        const bool przypisane = stan == StanyKlasyfikacji::Zaznaczony || (stan == StanyKlasyfikacji::Czesciowy && maja.contains(z));
        auto* w = new QTreeWidgetItem(Zapisy, {r.value(1).toString(), r.value(2).toDate().toString(QStringLiteral("yyyy-MM-dd")),
                                               r.value(3).toString(), r.value(4).toString(), QString()});
        w->setData(0, RolaId, z);
        w->setCheckState(4, przypisane ? Qt::Checked : Qt::Unchecked);
    }
}

void TFKategorieZapisow::BPrzywrocStatusClick()
{
    WczytajDlaZapisow(zapisy_);
}

// The tree is rebuilt because categories may have changed. That empties Stany, so the entries'
// states have to be loaded again afterwards, and ticks not yet saved are lost.
void TFKategorieZapisow::WFButton1Click()
{
    pokazKategorieModalnie(this);
    FrDrzewoKlasyfikacji->WczytajWszystkieKategorie(firma_);
    WczytajDlaZapisow(zapisy_);
}

void TFKategorieZapisow::BOKClick()
{
    TWaitCursor kursor;
    ZapiszPrzypisania(FrDrzewoKlasyfikacji->Polaczenie(), zapisy_, FrDrzewoKlasyfikacji->Stany);
}

// Links the type to its list and its card. The windows above open the category list through this
// registry, and without the entry their button would do nothing.
void registerClassificationTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(TypKategoriiKlasyfikacji,
                                [](QObject* owner) { return new TFGrupaKlasyfikacjiB(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(TypKategoriiKlasyfikacji,
                              [](QObject* owner) { return new TFGrupaKlasyfikacji(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::dictionaries_ui

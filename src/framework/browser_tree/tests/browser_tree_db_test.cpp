// SPDX-License-Identifier: GPL-3.0-or-later
// The list window with a filter tree over a small table on both engines:
// clicks in the tree filter the grid, the tree survives a restart, named
// trees are saved and read through their dialog, groups are dragged, the
// book list keeps to the firm's years of activity.
#include "core/lookups/activity_procedures.h"
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/user_files.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/browser_tree/filter_tree_load_save.h"
#include "framework/browser_tree/tree_images.h"
#include "framework/filters/book_years.h"
#include "framework/filters/typed_conditions.h"
#include "framework/filters/filter_schema.h"
#include "framework/filters_ui/filter_dialog.h"
#include "framework/filters_ui/filter_tree_update.h"
#include "core/rights/group_rights_procedure.h"
#include "platform/db/procedures.h"
#include <QComboBox>
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"
#include "test_type.h"
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// "Typ": 1 Dostawca, 2 Odbiorca on the kind column.
class TFCTyp : public TFilterComponent {
public:
    // The values here are 1 and 2, the codes held in the kind column. The tree, the filter dialog
    // and the SQL condition must keep to the same pair, since each of the three is filled by a
    // separate method below.
    explicit TFCTyp(TFilterHost* owner) : TFilterComponent(owner)
    {
        Nazwa = QStringLiteral("Typ");
        // The number is the link between a stored filter line and its condition. The own filters
        // written by hand in the typed texts test name 402 to reach this component, so changing it
        // here alone breaks those lines.
        IdKomponentu = 402;
        Rodzaj = WarunekLista;
    }
    TFilterNode* WarunekSQL(TFilterNode* node, int code, SQLInfo& out) override
    {
        // A code of 0 or less leaves out.Where as it was, so a node without a value adds nothing
        // to the filter.
        if (code > 0)
            out.Where = QStringLiteral("kind=") + out.Wartosc(code);
        // From a value node the first parent is its group and the second is the value, or
        // "Wszystkie", that the group hangs under. For Biuro below Dostawca this returns Dostawca,
        // whose kind=1 then joins cat=1 and leaves row 1. A null node or a node without a parent
        // ends the walk with null.
        return node && node->Parent() ? node->Parent()->Parent() : nullptr;
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int) override
    {
        // The codes 1 and 2 given to the nodes are the ones WarunekSQL later writes after "kind=",
        // so selecting "Dostawca" asks for kind=1.
        DodajWezel(group, QStringLiteral("Dostawca"), 1, 0);
        DodajWezel(group, QStringLiteral("Odbiorca"), 2, 0);
    }
    void WypelnijWartosciFiltru(int line, TFilterValueSink& dialog) override
    {
        // The order matters to the tests as well: they pick the value in the dialog by index, and
        // index 1 has to be "Odbiorca".
        dialog.DodajWartosc(line, QStringLiteral("Dostawca"), 1);
        dialog.DodajWartosc(line, QStringLiteral("Odbiorca"), 2);
    }
};

// "Kategoria": 1 Biuro, 2 Paliwo on the cat column.
class TFCKategoria : public TFilterComponent {
public:
    explicit TFCKategoria(TFilterHost* owner) : TFilterComponent(owner)
    {
        Nazwa = QStringLiteral("Kategoria");
        IdKomponentu = 104;
        Rodzaj = WarunekLista;
    }
    TFilterNode* WarunekSQL(TFilterNode* node, int code, SQLInfo& out) override
    {
        // A row with a null cat matches neither code. That is why the group alone under Dostawca
        // shows rows 1, 3 and 5, while Biuro and Paliwo selected together show only 1 and 3.
        if (code > 0)
            out.Where = QStringLiteral("cat=") + out.Wartosc(code);
        return node && node->Parent() ? node->Parent()->Parent() : nullptr;
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int) override
    {
        DodajWezel(group, QStringLiteral("Biuro"), 1, 0);
        DodajWezel(group, QStringLiteral("Paliwo"), 2, 0);
    }
};

// "Konto": a condition with a submenu of two accounts; its values are the
// chosen account's.
class TFCKonto : public TFilterComponent {
public:
    // One class serves two conditions: with accounts it is "Konto" (105), without them "Pusta"
    // (106). Both announce a submenu through MaMenu, so the only difference the window meets is
    // whether the submenu gets any items.
    explicit TFCKonto(TFilterHost* owner, bool accounts) : TFilterComponent(owner), accounts_(accounts)
    {
        Nazwa = accounts ? QStringLiteral("Konto") : QStringLiteral("Pusta");
        IdKomponentu = accounts ? 105 : 106;
        Rodzaj = WarunekWybor;
        MaMenu = true;
    }
    void WypelnijMenu(TFilterMenuSink& menu) override
    {
        // Returning before the first item leaves the submenu empty, which the menu test expects to
        // see as a disabled item.
        if (!accounts_)
            return;
        // The tags 7 and 8 come back as the tag argument of DodajWezlyWartosci when the item is
        // chosen, and so decide which account's group is built.
        menu.DodajPozycjeFiltruAutomatycznego(QStringLiteral("Kasa"), 7);
        menu.DodajPozycjeFiltruAutomatycznego(QStringLiteral("Bank"), 8);
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int tag) override
    {
        // The group gets its name only here, once the tag is known, and both the shown text and
        // the name in its data are set so that they agree. Tag 8 gives the group "Konto 8" with
        // one value, "Pozycja 8".
        group->Text = group->Data()->Nazwa = QStringLiteral("Konto ") + QString::number(tag);
        DodajWezel(group, QStringLiteral("Pozycja ") + QString::number(tag), tag, 0);
    }

private:
    bool accounts_;
};

// The window most tests use. Its conditions are added in a fixed order, Typ and then Kategoria,
// and build() and the dialog tests rely on it when they pick menu items and columns by index.
class TestTreeWindow : public TFBrowserTree {
public:
    TestTreeWindow()
    {
        UstawTypObiektu(TypTestowy);
        // The id has to stay the first column, because ids() reads column 0 of the grid's model.
        BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa, kind, cat from qxt_w");
        BrowseDataSet.SqlOrder = QStringLiteral("id");
        Filtry.DodajKomponent<TFCTyp>();
        Filtry.DodajKomponent<TFCKategoria>();
    }
};

// The same list without any condition.
class BareTreeWindow : public TFBrowserTree {
public:
    // Object type, statement and order are those of TestTreeWindow. Only the conditions are left
    // out, so whatever differs between the two windows comes from having none.
    BareTreeWindow()
    {
        UstawTypObiektu(TypTestowy);
        BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa, kind, cat from qxt_w");
        BrowseDataSet.SqlOrder = QStringLiteral("id");
    }
};

// Conditions without values and with submenus, full and empty.
class MenuTreeWindow : public TFBrowserTree {
public:
    MenuTreeWindow()
    {
        UstawTypObiektu(TypTestowy);
        BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa, kind, cat from qxt_w");
        BrowseDataSet.SqlOrder = QStringLiteral("id");
        // The last argument, 1, is the component number by which filter lines refer to this
        // condition.
        Filtry.DodajKomponent<TFCText>(QStringLiteral("nazwa"), QStringLiteral("Nazwa"), 1);
        // "Pusta" is added before "Konto", and the menu test expects its items in that order.
        Filtry.DodajKomponent<TFCKonto>(false);
        Filtry.DodajKomponent<TFCKonto>(true);
    }
};

// Names and types, over the rows beyond the first six, with a value of its own
// in the list's main filter.
class TypedTreeWindow : public TFBrowserTree {
public:
    TypedTreeWindow()
    {
        UstawTypObiektu(TypTestowy);
        BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa, kind, cat from qxt_w");
        // The named value :pierwsze is filled from Parameters. With 6 it drops rows 1 to 6, and it
        // also puts a value of the list itself into the same statement as the values coming from
        // the filters.
        BrowseDataSet.SqlMainFilter = QStringLiteral("id > :pierwsze");
        BrowseDataSet.Parameters.insert(QStringLiteral("pierwsze"), 6);
        BrowseDataSet.SqlOrder = QStringLiteral("id");
        Filtry.DodajKomponent<TFCText>(QStringLiteral("nazwa"), QStringLiteral("Nazwa"), 1);
        Filtry.DodajKomponent<TFCTyp>();
    }
};

// The book list over its entries' dates, with the current-year button.
class BookTreeWindow : public TFBrowserTree {
public:
    BookTreeWindow()
    {
        UstawTypObiektu(TypListyKsiegi);
        BrowseDataSet.SqlSource = QStringLiteral("select id, day from qxt_k");
        BrowseDataSet.SqlOrder = QStringLiteral("id");
        // Names the date column that the year filter works on. The button is shown explicitly
        // because the test presses it with the mouse.
        KolumnaRoku = QStringLiteral("day");
        BRokFiltruj->show();
    }
};

using Path = QStringList;

// Every test gets a fresh instance with the small table, one user, a registered edit form and
// settings files in a temporary folder. The registry and the file names are global to the program,
// so TearDown has to put them back for the next test.
class BrowserTreeWindow : public RightsDbTest {
protected:
    void SetUp() override
    {
        // The base comes first: the users, the login and the table below need the database it
        // prepares.
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        exec(QStringLiteral("create table qxt_w (id integer primary key, nazwa varchar(40), kind integer, cat integer)"));
        // Each entry is id, kind and cat; the name is made from the id, as "W1". Kind 1 has rows
        // 1, 3 and 5 and kind 2 has 2, 4 and 6. Cat 1 has rows 1 and 2, cat 2 has 3, 4 and 6, and
        // row 5 has none. The expected lists in the tests follow from this table.
        const QVariantList rows[] = {{1, 1, 1}, {2, 2, 1}, {3, 1, 2}, {4, 2, 2}, {5, 1, QVariant()}, {6, 2, 2}};
        for (const QVariantList& r : rows)
            exec(QStringLiteral("insert into qxt_w values (?, ?, ?, ?)"),
                 {r[0], QStringLiteral("W%1").arg(r[0].toInt()), r[1], r[2]});
        // Lets the grid open a form for a record of this type; the key test counts how many forms
        // get created.
        ObjectTypeRegistry::instance().registerEditForm(TypTestowy, [](QObject*) { return new TestForm(); });
        ASSERT_TRUE(folder.isValid());
        // Both settings files are moved to the temporary folder before any window opens, so the
        // tests neither read nor change the settings of whoever runs them.
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        // Windows closed by a test are only scheduled for deletion. Running the deletions here
        // ends them while the registry, the file names and the database are still in place; the
        // base is therefore torn down last.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }

    // Opened for browsing; the window deletes itself when closed.
    template <class W = TestTreeWindow>
    W* open()
    {
        auto* b = new W();
        b->OtworzJakoOkno(nullptr);
        // The tests click at positions in the window, which needs it to be on the screen first.
        // The grid must also be active, or the row checks would read a list that was never opened.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b));
        EXPECT_TRUE(b->DBGrid->Active());
        return b;
    }
    void closeWindow(TFBrowserTree* b)
    {
        // The guarded pointer turns null when the window is destroyed, so the check at the end
        // tells a deleted window from one that is merely hidden.
        QPointer<TFBrowserTree> p(b);
        b->close();
        // The deletion is deferred to an event loop, and none is running here, so it is delivered
        // by hand. Without this the window would live on into the next step of the test, for
        // instance past restart().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(p.isNull());
    }
    // A fresh data module on a new login, as after a program restart.
    void restart()
    {
        // The old module is destroyed before the new one is made, so nothing held in memory passes
        // over and what is read afterwards has to come from storage. Callers close their windows
        // first, since those work with the old module.
        dm.reset();
        dm = std::make_unique<TDataM>();
        // The fixture owns the database. The empty deleter lets the module hold a shared pointer
        // to it without deleting it when the module goes.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        login(1);
    }

    static TFilterNode* node(TFBrowserTree& b, const Path& path)
    {
        const TFilterTree& t = b.Filtry.DrzewoFiltrow;
        // The first name only chooses the root: "Zaznaczone" gives that node, and anything else,
        // an empty path too, starts at "Wszystkie".
        TFilterNode* n = path.value(0) == QLatin1String("Zaznaczone") ? t.Zaznaczone() : t.Wszystkie();
        // Descends one level for each name. A name that isn't found makes n null and ends the
        // loop; where siblings share a text, the last of them is taken.
        for (int i = 1; n && i < path.size(); ++i) {
            TFilterNode* next = nullptr;
            for (const auto& c : n->Children())
                if (c->Text == path[i])
                    next = c.get();
            n = next;
        }
        // A missing node is recorded as a failure with its whole path, but null is still returned,
        // so callers check the tree item before using it.
        EXPECT_TRUE(n) << path.join(u'/').toStdString();
        return n;
    }
    static void click(TFBrowserTree& b, const Path& path, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTreeWidgetItem* item = b.ElementWezla(node(b, path));
        ASSERT_TRUE(item);
        // visualItemRect gives viewport coordinates, so an item scrolled out of sight has to be
        // brought in before its centre can be clicked.
        b.ProTree->scrollToItem(item);
        QTest::mouseClick(b.ProTree->viewport(), Qt::LeftButton, mods, b.ProTree->visualItemRect(item).center());
    }
    // Wszystkie > Typ > (Dostawca > Kategoria > (Biuro, Paliwo), Odbiorca), through the menu.
    static void build(TFBrowserTree& b)
    {
        click(b, {"Wszystkie"});
        // An automatic filter goes under the node selected at that moment, hence the click before
        // each menu item. Together with the two roots the result has eight nodes, a number the key
        // test checks.
        ASSERT_EQ(b.mAutoFilterPro->actions().size(), 2);
        b.mAutoFilterPro->actions()[0]->trigger();
        click(b, {"Wszystkie", "Typ", "Dostawca"});
        b.mAutoFilterPro->actions()[1]->trigger();
    }
    static QStringList shape(const TFBrowserTree& b)
    {
        QStringList out;
        // One dot for each level in front of the text: "Wszystkie" stands at level 0 and has none,
        // a value of its first group reads "..Dostawca". Comparing these lists checks names,
        // nesting and order of siblings at once.
        for (const TFilterNode* n : b.Filtry.DrzewoFiltrow.PreOrder())
            out << QString(n->Level(), u'.') + n->Text;
        return out;
    }
    static QList<int> ids(TFBrowserTree& b)
    {
        QList<int> out;
        auto* m = b.DBGrid->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toInt();
        // Sorting makes the comparison independent of the grid's order. Repeated rows are kept, so
        // a row listed twice would show up as a difference.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Presses the left button on the node at `from` and moves to the node at
    // `to`; a drag that starts there is run as the platform's drag loop runs
    // it: enter, move and drop on the tree, each only when the one before
    // was accepted. True when a drag started.
    static bool drag(TFBrowserTree& b, const Path& from, const Path& to)
    {
        QWidget* view = b.ProTree->viewport();
        QTreeWidgetItem* source = b.ElementWezla(node(b, from));
        QTreeWidgetItem* target = b.ElementWezla(node(b, to));
        if (!source || !target)
            return false;
        const QPoint start = b.ProTree->visualItemRect(source).center();
        const QPoint end = b.ProTree->visualItemRect(target).center();
        // The node pressed is the one selected and focused.
        click(b, from);
        // Set only inside the replaced drag loop, so it tells whether the window started a drag at
        // all, whatever became of the drop.
        bool started = false;
        TFBrowserTree::PrzebiegPrzeciagania = [&](QDrag& d) {
            started = true;
            QDragEnterEvent enter(end, Qt::MoveAction, d.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &enter);
            // A refused event ends the drag at once, as on the platform, where a drop doesn't
            // follow a refused move. A target that must not accept the group therefore never
            // receives a drop event.
            if (!enter.isAccepted())
                return;
            QDragMoveEvent move(end, Qt::MoveAction, d.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            if (!move.isAccepted())
                return;
            QDropEvent drop(QPointF(end), Qt::MoveAction, d.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drop);
        };
        // Press and move are sent as real mouse events, so the window itself decides whether this
        // node may be dragged. The release also ends the press for nodes that start no drag.
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(view, end);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, end);
        // The hook is static and the function in it refers to local variables here, so it must be
        // cleared before returning.
        TFBrowserTree::PrzebiegPrzeciagania = nullptr;
        return started;
    }
    // A table name can't be passed as a bound value, so it is joined into the text; the callers
    // give fixed names.
    int count(const char* table) { return scalar(QStringLiteral("select count(*) from ") + QLatin1String(table)).toInt(); }

    // Deleted with the fixture, so each test starts without settings. It outlives restart(), and
    // files written before a restart are still there after it.
    QTemporaryDir folder;
};

struct SelectionCase {
    const char* name;
    std::vector<Path> clicks;   // the first a plain click, the others with Ctrl
    QList<int> expected;
    // The number of nodes left selected after the last click. It can be lower than the number of
    // clicks, because a click under another parent drops the earlier selection.
    int selected;
};

TEST_P(BrowserTreeWindow, ClicksInTheTreeFilterTheGridToExactlyTheRows)
{
    const Path dostawca{"Wszystkie", "Typ", "Dostawca"};
    const Path odbiorca{"Wszystkie", "Typ", "Odbiorca"};
    const Path kategoria{"Wszystkie", "Typ", "Dostawca", "Kategoria"};
    const Path biuro = kategoria + Path{"Biuro"};
    const Path paliwo = kategoria + Path{"Paliwo"};
    // The cases run one after another in one window, and the plain first click clears what the
    // case before left. Values under one parent widen the result, values on one path narrow it:
    // Dostawca is 1, 3, 5, and Paliwo under it keeps only row 3. In the last case Ctrl doesn't
    // join Dostawca and Paliwo, as their parents differ.
    const SelectionCase cases[] = {
        {"all", {{"Wszystkie"}}, {1, 2, 3, 4, 5, 6}, 1},
        {"marked, none marked", {{"Zaznaczone"}}, {}, 1},
        {"one value", {dostawca}, {1, 3, 5}, 1},
        {"siblings OR-ed", {dostawca, odbiorca}, {1, 2, 3, 4, 5, 6}, 2},
        {"value AND-ed with the value above", {biuro}, {1}, 1},
        {"two siblings under a value", {biuro, paliwo}, {1, 3}, 2},
        {"group alone keeps the values above", {kategoria}, {1, 3, 5}, 1},
        {"another parent deselects the others", {dostawca, paliwo}, {3}, 1},
    };
    TestTreeWindow* b = open();
    build(*b);
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.clicks.size(); ++i)
            click(*b, c.clicks[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        EXPECT_EQ(ids(*b), c.expected);
        // The count is taken from the filter tree and from the view, because each keeps its own
        // selection and the two must stay in step.
        EXPECT_EQ(static_cast<int>(b->Filtry.DrzewoFiltrow.SelectedNodes().size()), c.selected);
        EXPECT_EQ(b->ProTree->selectedItems().size(), c.selected);
    }
    // "Zaznaczone" follows the marks of the grid.
    b->DBGrid->SetMarkedIds({2, 6});
    click(*b, {"Wszystkie"});
    click(*b, {"Zaznaczone"});
    EXPECT_EQ(ids(*b), (QList<int>{2, 6}));
    // With "Zaznaczone" selected the button for adding a filter is off.
    EXPECT_FALSE(b->BTreeIns->isEnabled());
    // Deleting the group drops its condition.
    click(*b, kategoria);
    EXPECT_TRUE(b->BTreeDel->isEnabled());
    b->FilterDelProClick();
    // All six rows, not just 1, 3 and 5: after the deletion the value above the group doesn't
    // filter either.
    EXPECT_EQ(ids(*b), (QList<int>{1, 2, 3, 4, 5, 6}));
    closeWindow(b);
}

struct HostileCase {
    // As the expected rows show, 0 takes the whole text, 1 everything except that text, 6 any text
    // containing it and 7 texts beginning with it.
    int op;              // FilterData::Operator
    const char* value;
    QList<int> expected;
};

// Typed texts reach the list's statement as its values: two own filters OR-ed
// in one statement, each with its lines, under a value of the tree, with the
// list's own value beside them, select exactly the rows the texts name.
TEST_P(BrowserTreeWindow, HostileTypedTextsSelectTheRowsTheyNameThroughTheTree)
{
    // The names come in near pairs, so that a wrong match shows: "100%" beside "1000" for a
    // percent sign taken as a wildcard, "a_b" beside "axb" for an underscore, and two spellings of
    // one word that differ only in the case of the first letter.
    const char* names[] = {"O'Brien", "back\\slash", "x'; drop table qxt_w; --", "100%", "1000", "a_b", "axb", "Łódź", "łódź"};
    int id = 7;
    for (const char* n : names) {
        // The texts are bound as values, so they arrive in the table exactly as written. The kind
        // follows the id, odd ids being kind 1, which spreads the rows over both branches of the
        // tree.
        exec(QStringLiteral("insert into qxt_w values (?, ?, ?, ?)"), {id, QString::fromUtf8(n), id % 2 ? 1 : 2, 1});
        ++id;
    }
    // Rows 7..15: 7 O'Brien, 8 back\\slash, 9 the drop, 10 100%, 11 1000, 12 a_b, 13 axb, 14 Łódź, 15 łódź;
    // the odd ones are of kind 1 (Dostawca).
    const HostileCase cases[] = {
        {0, "O'Brien", {7}},
        {0, "x'; drop table qxt_w; --", {9}},
        {0, "') or ('1'='1", {}},
        {0, "back\\slash", {8}},
        {6, "\\", {8}},
        {6, "'", {7, 9}},
        {6, "0%", {10}},        // a % typed is the character, not any text
        {7, "100", {10, 11}},
        {6, "a_", {12}},
        {7, "Łódź", {14}},
        {1, "Łódź", {7, 8, 9, 10, 11, 12, 13, 15}},
    };
    TypedTreeWindow* b = open<TypedTreeWindow>();
    TFilterTree& t = b->Filtry.DrzewoFiltrow;
    click(*b, {"Wszystkie"});
    // The first item is Typ although "Nazwa" was added before it, because a condition that offers
    // no values gets no menu item.
    b->mAutoFilterPro->actions()[0]->trigger();   // Typ: Dostawca, Odbiorca
    TFilterNode* dostawca = node(*b, {"Wszystkie", "Typ", "Dostawca"});
    TFilterNode* odbiorca = node(*b, {"Wszystkie", "Typ", "Odbiorca"});
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf8(c.value).toStdString());
        for (TFilterNode* parent : {dostawca, odbiorca}) {
            // The number is taken before the loop, since the list shrinks with each deletion and
            // the front node is the one removed every time. In the first case there are no
            // children and nothing is removed.
            const auto children = parent->Children().size();
            for (size_t i = 0; i < children; ++i)
                t.UsunWezel(parent->Children().front().get());
            // Each filter keeps to its kind: OR-ed they give the rows of both.
            for (int kind : {1, 2}) {
                TFilterNode* own = t.DodajWezelWlasnegoFiltra(parent, QStringLiteral("F%1").arg(kind), QStringLiteral("F%1").arg(kind), 1);
                // The first line applies the typed text to component 1, the name, and the second
                // applies the kind to component 402. Under Dostawca only the filter for kind 1 can
                // match, under Odbiorca only the one for kind 2, so a row is found once over both
                // parents.
                own->Data()->Warunki = {{0, 1, c.op, QString::fromUtf8(c.value), 0}, {2, 402, 0, QString::number(kind), 0}};
            }
        }
        // The nodes were added and deleted directly in the filter tree, so the view has to be
        // built again before it can match them.
        b->PokazDrzewo();
        QList<int> rows;
        for (TFilterNode* parent : {dostawca, odbiorca}) {
            // Selecting both filters of one parent puts them into one statement, joined by OR. As
            // the selection is made in the tree's data and not by a click, ProTreeChange has to be
            // called to build the filter.
            t.SelectOnly(parent->Children()[0].get());
            t.SetSelected(parent->Children()[1].get(), true);
            b->ProTreeChange();
            // The rows are read once they are counted, off the window's thread.
            EXPECT_TRUE(QTest::qWaitFor([&] { return b->DBGrid->Model()->RowsCounted(); }));
            rows += ids(*b);
        }
        // The rows are collected parent by parent and needn't be in order: for "100" Dostawca
        // gives 11 first and Odbiorca then gives 10.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.expected);
    }
    // Six rows from the fixture and nine added here. The table still being whole shows that the
    // text with "drop table" was treated as a value.
    EXPECT_EQ(count("qxt_w"), 15);
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, TheTreeComesBackAfterCloseAndRestartWithTheRememberedNode)
{
    TestTreeWindow* b = open();
    EXPECT_EQ(shape(*b), (QStringList{"Zaznaczone", "Wszystkie"}));   // nothing saved yet
    build(*b);
    const QStringList saved = shape(*b);
    // Switched on before the node is chosen and the window closed, because the tree and its
    // position are stored at closing.
    b->BTreeSavePos->setChecked(true);
    click(*b, {"Wszystkie", "Typ", "Dostawca", "Kategoria", "Paliwo"});
    EXPECT_EQ(ids(*b), (QList<int>{3}));
    closeWindow(b);

    restart();
    b = open();
    EXPECT_EQ(shape(*b), saved);
    EXPECT_TRUE(b->BTreeSavePos->isChecked());
    ASSERT_TRUE(b->Filtry.DrzewoFiltrow.Focused());
    EXPECT_EQ(b->Filtry.DrzewoFiltrow.Focused()->Text, QStringLiteral("Paliwo"));
    EXPECT_EQ(ids(*b), (QList<int>{3}));
    // The remembered node has to be current in the view as well as focused in the filter tree, or
    // the next command would start from another node than the one shown.
    EXPECT_EQ(b->ProTree->currentItem(), b->ElementWezla(b->Filtry.DrzewoFiltrow.Focused()));

    // Without the remembered position the tree returns with "Wszystkie".
    b->BTreeSavePos->setChecked(false);
    closeWindow(b);
    restart();
    b = open();
    EXPECT_EQ(shape(*b), saved);
    // Paliwo was still the current node when the window closed, so getting "Wszystkie" here shows
    // that the position was left out.
    EXPECT_EQ(b->Filtry.DrzewoFiltrow.Focused(), b->Filtry.DrzewoFiltrow.Wszystkie());
    EXPECT_EQ(ids(*b), (QList<int>{1, 2, 3, 4, 5, 6}));
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, ANamedTreeIsSavedAndOpenedThroughTheDialog)
{
    TestTreeWindow* b = open();
    build(*b);
    const QStringList saved = shape(*b);

    // An empty name is refused and the dialog stays open.
    RecordingPresenter uwaga({IDOK});
    bool stillOpen = false;
    // BSaveClick doesn't return until the dialog is closed. The timer is set beforehand and fires
    // inside the dialog's own event loop, where it can find the dialog as the active modal window
    // and work it.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TFFilterTreeLoadSave*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zapisz drzewo filtrów"));
        EXPECT_EQ(d->ENazwa->text(), QStringLiteral("Drzewo filtrów"));
        d->ENazwa->clear();
        d->BOk->click();
        // Read between the two clicks on OK, because the second one closes the dialog and the
        // answer would be lost.
        stillOpen = d->isVisible();
        d->ENazwa->setText(QStringLiteral("Dostawcy"));
        d->BOk->click();
    });
    b->BSaveClick();
    EXPECT_TRUE(stillOpen);
    // Exactly one message: the empty name brought it up, the proper name did not.
    ASSERT_EQ(uwaga.messages().size(), 1);
    EXPECT_EQ(uwaga.messages()[0].text, QStringLiteral("Nie podano nazwy   "));
    EXPECT_EQ(uwaga.messages()[0].caption, QStringLiteral("Uwaga !"));

    // The whole group is deleted first, so that the shape found after opening the named tree can
    // only come from the stored copy.
    click(*b, {"Wszystkie", "Typ"});
    b->FilterDelProClick();
    EXPECT_EQ(shape(*b), (QStringList{"Zaznaczone", "Wszystkie"}));

    std::vector<QString> listed;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TFFilterTreeLoadSave*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Odczytaj drzewo filtrów"));
        // When reading, the name can't be typed; it follows the current row of the list, which is
        // why "Dostawcy" is already in the field.
        EXPECT_FALSE(d->ENazwa->isEnabled());
        for (const auto& t : d->Drzewa())
            listed.push_back(t.Nazwa.trimmed());
        EXPECT_EQ(d->ENazwa->text(), QStringLiteral("Dostawcy"));
        d->BOk->click();
    });
    b->BOpenClick();
    EXPECT_EQ(listed, (std::vector<QString>{QStringLiteral("Dostawcy")}));
    EXPECT_EQ(shape(*b), saved);
    // A click after reading checks that the new nodes are tied to the items of the view and still
    // filter, not just that their texts are right.
    click(*b, {"Wszystkie", "Typ", "Odbiorca"});
    EXPECT_EQ(ids(*b), (QList<int>{2, 4, 6}));
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, RecordKeysInTheTreeNeitherAddNorEditNorDelete)
{
    TestTreeWindow* b = open();
    build(*b);
    click(*b, {"Wszystkie", "Typ"});
    b->ProTree->setFocus();
    ASSERT_TRUE(b->ProTree->hasFocus());
    // The counters are shared by the test forms, so they are cleared before the keys are sent.
    scenariusz() = {};
    // Any question would be answered with yes. If Delete reached the record command, a row would
    // really disappear and the count of six below would fail.
    RecordingPresenter pytania({IDYES});
    for (int key : {Qt::Key_Insert, Qt::Key_F2, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(b->ProTree, static_cast<Qt::Key>(key));
    EXPECT_EQ(scenariusz().utworzone, 0);
    EXPECT_TRUE(pytania.messages().empty());
    EXPECT_TRUE(b->isVisible());
    // The eight nodes are those made by build(); Delete didn't remove the selected group either.
    EXPECT_EQ(shape(*b).size(), 8);   // the group node is still there
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from qxt_w")).toInt(), 6);
    // The grid keeps its keys.
    b->DBGrid->setFocus();
    QTest::keyClick(b->DBGrid, Qt::Key_Insert);
    // The same Insert key opens one form from the grid, so the keys above were held back by the
    // tree and weren't dead in the whole window.
    EXPECT_EQ(scenariusz().utworzone, 1);
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, AnOwnFilterAddedThroughTheDialogFiltersWhenSelected)
{
    TestTreeWindow* b = open();
    click(*b, {"Wszystkie"});
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TFFilter*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        ASSERT_EQ(d->Linie().size(), 1u);
        d->EFilterName->setText(QStringLiteral("Odbiorcy"));
        // Column 0 is Typ, the condition added first.
        d->Linie()[0].Kolumna->setCurrentIndex(0);
        auto* value = qobject_cast<QComboBox*>(d->Linie()[0].Wartosc);
        ASSERT_TRUE(value);
        // Index 1 is "Odbiorca", code 2, which gives rows 2, 4 and 6 once the filter is selected.
        value->setCurrentIndex(1);
        d->BOk->click();
    });
    b->FilterAddProClick();
    EXPECT_EQ(ids(*b), (QList<int>{1, 2, 3, 4, 5, 6}));   // adding does not filter by itself
    TFilterNode* own = nullptr;
    // The own filter is found by the kind of its node, so the search doesn't depend on the name
    // typed in the dialog.
    for (const auto& c : b->Filtry.DrzewoFiltrow.Wszystkie()->Children())
        if (c->Data() && c->Data()->Rodzaj == WezelWlasnegoFiltra)
            own = c.get();
    ASSERT_TRUE(own);
    QTreeWidgetItem* item = b->ElementWezla(own);
    ASSERT_TRUE(item);
    QTest::mouseClick(b->ProTree->viewport(), Qt::LeftButton, Qt::NoModifier, b->ProTree->visualItemRect(item).center());
    EXPECT_EQ(ids(*b), (QList<int>{2, 4, 6}));
    EXPECT_TRUE(b->BTree->isEnabled());
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, TheFilterDescriptionNamesTheSelectionAndTheMarkedRows)
{
    TestTreeWindow* b = open();
    build(*b);
    const Path kategoria{"Wszystkie", "Typ", "Dostawca", "Kategoria"};
    click(*b, kategoria + Path{"Biuro"});
    click(*b, kategoria + Path{"Paliwo"}, Qt::ControlModifier);
    // One line for each condition from the top of the tree down, ended by a carriage return and
    // line feed; selected siblings share a line and are parted by commas.
    EXPECT_EQ(b->PobierzOpisFiltru(), QStringLiteral("Typ : Dostawca\r\nKategoria : Biuro, Paliwo\r\n"));
    b->BZaznaczonyA->setChecked(true);
    EXPECT_EQ(b->PobierzOpisFiltru(), QStringLiteral("Typ : Dostawca\r\nKategoria : Biuro, Paliwo\r\n, Zaznaczone"));
    click(*b, {"Zaznaczone"});
    // The button for marked rows is still down, yet the word appears once: with the "Zaznaczone"
    // node selected the description is that word alone.
    EXPECT_EQ(b->PobierzOpisFiltru(), QStringLiteral("Zaznaczone"));
    closeWindow(b);
}

struct DragCase {
    const char* name;
    Path from, to;
    bool starts;
    QStringList shape;   // empty: unchanged
    QList<int> rows;     // the grid after a drag (none started: not checked)
};

TEST_P(BrowserTreeWindow, OnlyGroupsAreDraggedAndTheyMoveWithTheirSubtreeAsFirstChild)
{
    const Path typ{"Wszystkie", "Typ"};
    const Path dostawca = typ + Path{"Dostawca"};
    const Path odbiorca = typ + Path{"Odbiorca"};
    // The cases build on each other: the last one takes Kategoria from under Odbiorca, where the
    // case before put it. Refused drops leave the tree alone, so their place in the order is free,
    // but the last two can't be swapped.
    const DragCase cases[] = {
        // Without a drag the move selects a range, as in any tree.
        {"a value node stays", dostawca, odbiorca, false, {}, {}},
        {"Wszystkie stays", {"Wszystkie"}, odbiorca, false, {}, {}},
        {"Zaznaczone stays", {"Zaznaczone"}, odbiorca, false, {}, {}},
        {"no drop on Zaznaczone", typ, {"Zaznaczone"}, true, {}, {1, 2, 3, 4, 5, 6}},
        {"no drop into its own subtree", typ, odbiorca, true, {}, {1, 2, 3, 4, 5, 6}},
        {"a group under another value",
         dostawca + Path{"Kategoria"},
         odbiorca,
         true,
         {"Zaznaczone", "Wszystkie", ".Typ", "..Dostawca", "..Odbiorca", "...Kategoria", "....Biuro", "....Paliwo"},
         {2, 4, 6}},
        {"a group first under Wszystkie",
         odbiorca + Path{"Kategoria"},
         {"Wszystkie"},
         true,
         {"Zaznaczone", "Wszystkie", ".Kategoria", "..Biuro", "..Paliwo", ".Typ", "..Dostawca", "..Odbiorca"},
         {1, 2, 3, 4, 5, 6}},
    };
    TestTreeWindow* b = open();
    build(*b);
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = shape(*b);
        EXPECT_EQ(drag(*b, c.from, c.to), c.starts);
        EXPECT_EQ(shape(*b), c.shape.isEmpty() ? before : c.shape);
        // drag() first clicks the node it takes, so the dragged group stays selected and the rows
        // show the values above its place: under Odbiorca 2, 4 and 6, directly under "Wszystkie"
        // all six.
        if (c.starts) {
            EXPECT_EQ(ids(*b), c.rows);
        }
        // The view shows the tree as it is now.
        EXPECT_EQ(b->ProTree->topLevelItem(1)->child(0)->text(0), shape(*b)[2].mid(1));
    }
    // The moved group keeps its values and is stored where it now hangs.
    click(*b, {"Wszystkie", "Kategoria", "Paliwo"});
    // Paliwo now has no value of Typ above it, so cat=2 applies alone and row 4 and row 6 join row
    // 3.
    EXPECT_EQ(ids(*b), (QList<int>{3, 4, 6}));
    const QStringList moved = shape(*b);
    closeWindow(b);
    restart();
    b = open();
    EXPECT_EQ(shape(*b), moved);
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, NodesShowThePictureOfTheirKindOnTheTreeColour)
{
    const int blue = 0x00FF0000;   // Windows colours are 0x00BBGGRR
    const int saved = OpcjeIni.DrzewkoTlo;
    OpcjeIni.DrzewkoTlo = blue;
    TestTreeWindow* b = open();
    // The colour is a program-wide option and is needed only while the window opens. It is put
    // back straight away, so a later failure in this test can't leave it changed for others.
    OpcjeIni.DrzewkoTlo = saved;
    EXPECT_EQ(b->ProTree->palette().color(QPalette::Base), QColor(0, 0, 255));
    build(*b);
    click(*b, {"Wszystkie"});
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TFFilter*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->EFilterName->setText(QStringLiteral("Odbiorcy"));
        qobject_cast<QComboBox*>(d->Linie()[0].Wartosc)->setCurrentIndex(1);
        d->BOk->click();
    });
    b->FilterAddProClick();

    const QList<QPixmap>& images = TreeImageList();
    ASSERT_EQ(images.size(), 3);
    // The pictures must differ from one another, or the comparisons below would pass with the
    // wrong picture on a node.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_NE(images[i].toImage(), images[j].toImage()) << i << " " << j;
    const std::pair<Path, int> expected[] = {
        {{"Zaznaczone"}, 2},
        {{"Wszystkie"}, 0},
        {{"Wszystkie", "Typ"}, 0},
        {{"Wszystkie", "Typ", "Dostawca"}, 0},
        {{"Wszystkie", "Typ", "Dostawca", "Kategoria", "Biuro"}, 0},
        {{"Wszystkie", "Odbiorcy"}, 1},
    };
    for (const auto& [path, image] : expected) {
        SCOPED_TRACE(path.join(u'/').toStdString());
        QTreeWidgetItem* item = b->ElementWezla(node(*b, path));
        ASSERT_TRUE(item);
        // Qt normally tints an icon's picture when its item is selected. Requiring the same image
        // in both modes means the icon carries its own picture for the selected state.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected})
            EXPECT_EQ(item->icon(0).pixmap(QSize(16, 16), mode).toImage(), images[image].toImage());
    }
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, TheMarkingMenuMarksTheRowsOfTheFilter)
{
    TestTreeWindow* b = open();
    build(*b);
    auto marked = [&] {
        // The marks come as an unordered set, so they are sorted before being compared.
        const QSet<qint64> m = b->DBGrid->MarkedIds();
        QList<qint64> out(m.begin(), m.end());
        std::sort(out.begin(), out.end());
        return out;
    };
    click(*b, {"Wszystkie", "Typ", "Dostawca"});
    b->mZClick(1);
    EXPECT_EQ(marked(), (QList<qint64>{1, 3, 5}));
    click(*b, {"Wszystkie"});
    // Marks are turned round over the rows shown: with all six in the grid and 1, 3, 5 marked, 2,
    // 4, 6 remain. The filter is set to "Wszystkie" first, so that the unmarked rows are among
    // those shown.
    b->mZClick(3);
    EXPECT_EQ(marked(), (QList<qint64>{2, 4, 6}));
    click(*b, {"Zaznaczone"});
    EXPECT_EQ(ids(*b), (QList<int>{2, 4, 6}));
    // Command 2 takes the marks off, here while the list is showing just the marked rows.
    b->mZClick(2);
    EXPECT_TRUE(marked().isEmpty());
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, CollapsedNodesStayCollapsedWhenTheTreeChanges)
{
    TestTreeWindow* b = open();
    build(*b);
    const Path dostawca{"Wszystkie", "Typ", "Dostawca"};
    const Path odbiorca{"Wszystkie", "Typ", "Odbiorca"};
    b->ProTree->collapseItem(b->ElementWezla(node(*b, dostawca)));
    // A new automatic filter opens with all its levels; the rest stays.
    click(*b, {"Wszystkie"});
    b->mAutoFilterPro->actions()[1]->trigger();
    EXPECT_FALSE(b->ElementWezla(node(*b, dostawca))->isExpanded());
    EXPECT_TRUE(b->ElementWezla(node(*b, {"Wszystkie", "Kategoria"}))->isExpanded());
    EXPECT_TRUE(b->ElementWezla(node(*b, {"Wszystkie", "Typ"}))->isExpanded());
    EXPECT_TRUE(b->ElementWezla(node(*b, odbiorca))->isExpanded());
    // A group dropped on a collapsed node opens it.
    ASSERT_TRUE(drag(*b, {"Wszystkie", "Kategoria"}, dostawca));
    // The item is looked up again after the drop, because moving a node makes the view show the
    // tree anew and an item kept from before may be gone.
    QTreeWidgetItem* target = b->ElementWezla(node(*b, dostawca));
    EXPECT_TRUE(target->isExpanded());
    // Two children: the Kategoria from build() and the one just dropped, which comes first.
    ASSERT_EQ(target->childCount(), 2);
    // An item under a collapsed parent has an empty rectangle, so this checks that the dropped
    // group can really be seen.
    EXPECT_FALSE(b->ProTree->visualItemRect(target->child(0)).isEmpty());
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, AWindowWithoutConditionsHasNoTreeCommandsAndKeepsNoTree)
{
    TestTreeWindow* withTree = open();
    build(*withTree);
    closeWindow(withTree);
    ASSERT_EQ(count("RV_drzewo_filtrow"), 1);
    // The id is kept besides the count, because deleting the tree and writing another would leave
    // the count at 1.
    const int saved = scalar(QStringLiteral("select id from RV_drzewo_filtrow")).toInt();

    BareTreeWindow* b = open<BareTreeWindow>();
    EXPECT_EQ(shape(*b), (QStringList{"Zaznaczone", "Wszystkie"}));   // the automatic tree is not read
    EXPECT_EQ(b->ProTree->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(b->mAutoFilterPro->menuAction()->isVisible());
    // "Wszystkie" is visited twice, so the buttons are also checked after the selection has left
    // it and come back.
    for (const Path& p : {Path{"Wszystkie"}, Path{"Zaznaczone"}, Path{"Wszystkie"}}) {
        click(*b, p);
        for (QToolButton* t : {b->BTreeIns, b->BTreeDel, b->BTree, b->BOpen, b->BSave})
            EXPECT_FALSE(t->isEnabled()) << t->toolTip().toStdString();
    }
    closeWindow(b);
    // Nor is it written.
    EXPECT_EQ(count("RV_drzewo_filtrow"), 1);
    EXPECT_EQ(scalar(QStringLiteral("select id from RV_drzewo_filtrow")).toInt(), saved);
}

TEST_P(BrowserTreeWindow, TheAutomaticFilterMenuOffersConditionsWithValuesAndTheirSubmenus)
{
    MenuTreeWindow* b = open<MenuTreeWindow>();
    // "Nazwa" offers no values: no item, but a column of the filter dialog.
    const QList<QAction*> items = b->mAutoFilterPro->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Pusta"));
    EXPECT_FALSE(items[0]->isEnabled());   // its submenu stayed empty
    EXPECT_EQ(items[1]->text(), QStringLiteral("Konto"));
    ASSERT_TRUE(items[1]->isEnabled());
    ASSERT_TRUE(items[1]->menu());
    const QList<QAction*> accounts = items[1]->menu()->actions();
    ASSERT_EQ(accounts.size(), 2);
    // An item with a submenu adds nothing; a submenu item adds its
    // condition's group with the item's tag.
    click(*b, {"Wszystkie"});
    // The item that only opens a submenu is passed to the handler directly, since a user's click
    // would open the submenu instead.
    b->mFiltrAutomatycznyClick(items[1]);
    EXPECT_EQ(shape(*b), (QStringList{"Zaznaczone", "Wszystkie"}));
    accounts[1]->trigger();
    EXPECT_EQ(shape(*b), (QStringList{"Zaznaczone", "Wszystkie", ".Konto 8", "..Pozycja 8"}));

    QStringList columns;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TFFilter*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        QComboBox* column = d->Linie()[0].Kolumna;
        for (int i = 0; i < column->count(); ++i)
            columns << column->itemText(i);
        // Cancelled once the columns are read, so no filter is added to the tree.
        d->BCancel->click();
    });
    b->FilterAddProClick();
    // The dialog lists every condition of this window in the order added, "Nazwa" included, even
    // though the menu leaves it out.
    EXPECT_EQ(columns, (QStringList{"Nazwa", "Pusta", "Konto"}));
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, AFailedSaveAtCloseIsShownAndTheWindowStillCloses)
{
    TestTreeWindow* b = open();
    build(*b);
    // The tables for the filters are removed while the one for the trees stays, so saving has to
    // fail on the way and not at its first look at the trees.
    exec(QStringLiteral("drop table RV_pozycja_filtra"));
    exec(QStringLiteral("drop table RV_filtr"));
    // Set before closing, because the message appears during the close and would otherwise wait
    // for someone to answer it.
    RecordingPresenter shown({IDOK});
    closeWindow(b);   // closed, and deleted
    ASSERT_EQ(shown.messages().size(), 1);
    EXPECT_EQ(shown.messages()[0].caption, QStringLiteral("Uwaga !"));
    // The tree's own row must not remain without its filters, so the failed save has to leave the
    // table as empty as before.
    EXPECT_EQ(count("RV_drzewo_filtrow"), 0);   // nothing half written
}

TEST_P(BrowserTreeWindow, TheBookListKeepsToTheYearsOfTheFirmsKindOfRecords)
{
    exec(QStringLiteral("create table qxt_k (id integer primary key, day date)"));
    // The dates cover the edges: the last day of 2024 and the first of 2025 lie on either side of
    // the working year, and row 5 has no date, so no year can select it.
    const QVariantList days[] = {{1, QDate(2021, 5, 1)}, {2, QDate(2022, 5, 1)}, {3, QDate(2023, 5, 1)},
                                 {4, QDate(2024, 5, 1)}, {5, QVariant(QMetaType(QMetaType::QDate))},
                                 {6, QDate(2024, 12, 31)}, {7, QDate(2025, 1, 1)}};
    for (const QVariantList& d : days)
        exec(QStringLiteral("insert into qxt_k values (?, ?)"), d);
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU, RV_MIESIAC_AKTUALNY) values (?, ?, ?, ?)"),
         {11, QStringLiteral("Firma"), 1, QDate(2024, 3, 1)});
    // A book from 2021, the lump sum in 2023, the book again from 2024.
    for (const QVariantList& h : {QVariantList{1, 2021, 1}, QVariantList{2, 2023, 3}, QVariantList{3, 2024, 1}})
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values (?, 11, ?, ?)"),
             h);
    enterFirm(11);
    AktualnaFirma.IdRodzaju = 1;
    const auto savedYear = AktualnyRok;
    // The working year also closes the range. The book kept from 2024 has no later entry to end
    // it, yet 2025 isn't listed.
    AktualnyRok = 2024;

    BookTreeWindow* b = open<BookTreeWindow>();
    ASSERT_FALSE(b->BRokFiltruj->isChecked());
    // Kind 1 holds for 2021 and 2022, pauses in 2023 and returns in 2024. That takes rows 1, 2, 4
    // and 6 and leaves out 3 (2023), 5 (no date) and 7 (2025).
    EXPECT_EQ(ids(*b), (QList<int>{1, 2, 4, 6}));
    EXPECT_EQ(b->lbInfo->text(), QStringLiteral("Filtr obejmuje lata: 2021, 2022, 2024"));
    EXPECT_TRUE(b->lbInfo->isVisibleTo(b));

    // Down: the working year only, and no years shown.
    QTest::mouseClick(b->BRokFiltruj, Qt::LeftButton);
    ASSERT_TRUE(b->BRokFiltruj->isChecked());
    EXPECT_EQ(ids(*b), (QList<int>{4, 6}));
    EXPECT_TRUE(b->lbInfo->text().isEmpty());
    EXPECT_FALSE(b->lbInfo->isVisibleTo(b));

    // Up again under another kind of records.
    AktualnaFirma.IdRodzaju = 3;
    QTest::mouseClick(b->BRokFiltruj, Qt::LeftButton);
    // Kind 3 was kept in 2023 only, from its entry until the next one in 2024, so one year and one
    // row remain.
    EXPECT_EQ(ids(*b), QList<int>{3});
    EXPECT_EQ(b->lbInfo->text(), QStringLiteral("Filtr obejmuje lata: 2023"));

    // A kind the firm never kept: no rows and no years.
    AktualnaFirma.IdRodzaju = 2;
    // The kind was changed behind the window's back; refreshing has to work out the years again
    // and not reuse the last ones.
    b->Odswiez();
    EXPECT_EQ(ids(*b), QList<int>{});
    EXPECT_FALSE(b->lbInfo->isVisibleTo(b));

    // Other lists show no years.
    AktualnaFirma.IdRodzaju = 1;
    b->UstawTypObiektu(TypTestowy);
    b->Odswiez();
    // Without the year filter the undated row and the one from 2025 appear too.
    EXPECT_EQ(ids(*b), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(b->lbInfo->isVisibleTo(b));
    closeWindow(b);
    // The working year is global, so it is given back to the tests that follow.
    AktualnyRok = savedYear;
}

// Rename and delete in the dialog of named trees are the record operations
// of type 25: the rights procedure is asked ".Edy" / ".Usu" (the type has no
// code of its own) and a refusal changes nothing.
TEST_P(BrowserTreeWindow, NamedTreesAreRenamedAndDeletedOnlyWithTheRight)
{
    constexpr int Zwykly = 2000;
    addUser(Zwykly, {2});
    filters_ui::registerObjectTypes(ObjectTypeRegistry::instance());
    TestTreeWindow* b = open();
    build(*b);
    const QStringList saved = shape(*b);
    // The key under which this window's trees are stored is kept, because the dialogs below are
    // opened after the window is gone.
    const int klucz = b->Filtry.KluczZapisu();
    // The trees are saved under the ordinary user's login, since he is the one who renames,
    // deletes and reads them later.
    login(Zwykly);
    ZapiszDrzewoNazwane(*dm, b->Filtry, QStringLiteral("Dostawcy"), false, false);
    // The two flags are the scope: all users, then all firms. The three trees take none, the first
    // and the second of them.
    const int stara = ZapiszDrzewoNazwane(*dm, b->Filtry, QStringLiteral("Stara"), true, false);
    const int zostaje = ZapiszDrzewoNazwane(*dm, b->Filtry, QStringLiteral("Zostaje"), false, true);
    // The number of filters of the tree that stays, to be compared after the deletion of another.
    const int wezlyZostaje =
        scalar(QStringLiteral("select count(*) from RV_filtr where ID_DRZEWA_FILTROW = ?"), {zostaje}).toInt();
    ASSERT_GT(wezlyZostaje, 0);
    closeWindow(b);

    auto names = [](const TFFilterTreeLoadSave& d) {
        QStringList out;
        for (const auto& t : d.Drzewa())
            out << t.Nazwa.trimmed();
        return out;
    };
    auto stand = [&](TFFilterTreeLoadSave& d, const QString& name) {
        const int row = static_cast<int>(names(d).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        d.Lista->setCurrentCell(row, 0);
    };

    {
        // Refused: the message names no form and no question is asked.
        QStringList asked;
        // While this object lives, calls to the rights procedure go to the test's own one, which
        // ends with the block, so the second block works with the real rights.
        PodstawionaProcedura substitute(QStringLiteral("RV_DostepDoAkcjiZGrupami"),
                                        QStringLiteral("QX_TEST_DostepBezEdycji"));
        qx::db::ProcedureRegistry::instance().add(
            QStringLiteral("QX_TEST_DostepBezEdycji"), [&](qx::db::Connection& c, const QVariantList& a) {
                const QString code = a.value(0).toString();
                asked << code;
                // Only the two codes under test are refused, with a result of 0. Other questions
                // go on to the real procedure, so nothing else in the dialog changes.
                if (code == QLatin1String(".Edy") || code == QLatin1String(".Usu"))
                    return qx::db::Result::fromRows({QStringLiteral("WYNIK")}, {{0}});
                return RV_DostepDoAkcjiZGrupami(c, a);
            });
        TFFilterTreeLoadSave d(*dm, klucz, -1, 0);
        stand(d, QStringLiteral("Zostaje"));
        RecordingPresenter boxes({IDYES});
        bool formShown = false;
        QTimer guard;
        guard.setSingleShot(true);
        // A form that did open would block the test. The timer closes it and notes it, so a wrong
        // behaviour shows as a failed check and not as a hang.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                formShown = true;
                w->close();
            }
        });
        guard.start(0);
        d.BPoprawClick();
        d.BUsunClick();
        guard.stop();
        EXPECT_FALSE(formShown);
        // The list proves that each button asked once and for its own right, in the order pressed.
        EXPECT_EQ(asked, (QStringList{".Edy", ".Usu"}));
        ASSERT_EQ(boxes.messages().size(), 2);
        for (const RecordedMessage& m : boxes.messages())
            EXPECT_EQ(m.text, QStringLiteral("Brak uprawnień do wykonania tej operacji!"));
        EXPECT_EQ(names(d), (QStringList{"Dostawcy", "Stara", "Zostaje"}));
        EXPECT_EQ(d.ENazwa->text(), QStringLiteral("Zostaje"));
    }

    // Allowed to an ordinary user with no rights of his own; a tree kept for
    // all users is his to delete as well.
    {
        TFFilterTreeLoadSave d(*dm, klucz, -1, 0);
        stand(d, QStringLiteral("Dostawcy"));
        QString shownName;
        QTimer::singleShot(0, [&] {
            // Only the rename form is accepted here, so another dialog appearing in its place
            // would fail the test.
            auto* f = dynamic_cast<TFFilterTreeUpdate*>(QApplication::activeModalWidget());
            ASSERT_TRUE(f);
            shownName = f->ENazwa->text();
            f->ENazwa->setText(QStringLiteral("Dostawcy 2"));
            f->BOK->click();
        });
        d.BPoprawClick();
        EXPECT_EQ(shownName, QStringLiteral("Dostawcy"));
        EXPECT_EQ(names(d), (QStringList{"Dostawcy 2", "Stara", "Zostaje"}));
        EXPECT_EQ(d.ENazwa->text(), QStringLiteral("Dostawcy 2"));

        // The list was read again after the rename, so the row is looked for by name and not by
        // its earlier number.
        stand(d, QStringLiteral("Stara"));
        RecordingPresenter question({IDYES});
        d.BUsunClick();
        ASSERT_EQ(question.messages().size(), 1);
        EXPECT_EQ(question.messages()[0].text, QStringLiteral("Czy potwierdzasz usunięcie wybranego drzewa filtrów ?"));
        EXPECT_EQ(question.messages()[0].caption, QStringLiteral("Pytanie"));
        EXPECT_EQ(names(d), (QStringList{"Dostawcy 2", "Zostaje"}));
        // Deleting the tree must take its filters with it, or they would stay behind under a tree
        // that no longer exists.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_filtr where ID_DRZEWA_FILTROW = ?"), {stara}).toInt(), 0);
    }

    // After a restart the list and the trees are as left.
    restart();
    login(Zwykly);
    TFFilterTreeLoadSave again(*dm, klucz, -1, 0);
    EXPECT_EQ(names(again), (QStringList{"Dostawcy 2", "Zostaje"}));
    // The neighbour still has all its filters: the deletion kept to the one tree.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_filtr where ID_DRZEWA_FILTROW = ?"), {zostaje}).toInt(),
              wezlyZostaje);
    login(1);
    b = open();
    login(Zwykly);
    const std::pair<const char*, bool> reads[] = {{"Dostawcy 2", false}, {"Zostaje", true}};
    // Each name is read with the firm scope it was saved with; "Zostaje" was kept for all firms
    // and so is asked for with true.
    for (const auto& [name, allFirms] : reads) {
        SCOPED_TRACE(name);
        click(*b, {"Wszystkie"});
        ASSERT_TRUE(OdczytajDrzewoNazwane(*dm, b->Filtry, QString::fromUtf8(name), false, allFirms));
        EXPECT_EQ(shape(*b), saved);
    }
    login(1);
    closeWindow(b);
}

// Runs each test once for every engine the test setup returns, so a new test here has to hold on
// all of them.
INSTANTIATE_TEST_SUITE_P(Engines, BrowserTreeWindow, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test

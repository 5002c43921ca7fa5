// SPDX-License-Identifier: GPL-3.0-or-later
// The list window with a filter tree over a small table on both engines:
// clicks in the tree filter the grid, the tree survives a restart, named
// trees are saved and read through their dialog.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/browser_tree/filter_tree_load_save.h"
#include "framework/filters/filter_schema.h"
#include "framework/filters_ui/filter_dialog.h"
#include <QComboBox>
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"
#include "test_type.h"
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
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
    explicit TFCTyp(TFilterHost* owner) : TFilterComponent(owner)
    {
        Nazwa = QStringLiteral("Typ");
        IdKomponentu = 402;
        Rodzaj = WarunekLista;
    }
    TFilterNode* WarunekSQL(TFilterNode* node, int code, SQLInfo& out) override
    {
        if (code > 0)
            out.Where = QStringLiteral("kind=") + QString::number(code);
        return node && node->Parent() ? node->Parent()->Parent() : nullptr;
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int) override
    {
        DodajWezel(group, QStringLiteral("Dostawca"), 1, 0);
        DodajWezel(group, QStringLiteral("Odbiorca"), 2, 0);
    }
    void WypelnijWartosciFiltru(int line, TFilterValueSink& dialog) override
    {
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
        if (code > 0)
            out.Where = QStringLiteral("cat=") + QString::number(code);
        return node && node->Parent() ? node->Parent()->Parent() : nullptr;
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int) override
    {
        DodajWezel(group, QStringLiteral("Biuro"), 1, 0);
        DodajWezel(group, QStringLiteral("Paliwo"), 2, 0);
    }
};

class TestTreeWindow : public TFBrowserTree {
public:
    TestTreeWindow()
    {
        UstawTypObiektu(TypTestowy);
        BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa, kind, cat from qxt_w");
        BrowseDataSet.SqlOrder = QStringLiteral("id");
        Filtry.DodajKomponent<TFCTyp>();
        Filtry.DodajKomponent<TFCKategoria>();
    }
};

using Path = QStringList;

class BrowserTreeWindow : public RightsDbTest {
protected:
    void SetUp() override
    {
        registerFilterSchemaSteps();
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        exec(QStringLiteral("create table qxt_w (id integer primary key, nazwa varchar(40), kind integer, cat integer)"));
        const QVariantList rows[] = {{1, 1, 1}, {2, 2, 1}, {3, 1, 2}, {4, 2, 2}, {5, 1, QVariant()}, {6, 2, 2}};
        for (const QVariantList& r : rows)
            exec(QStringLiteral("insert into qxt_w values (?, ?, ?, ?)"),
                 {r[0], QStringLiteral("W%1").arg(r[0].toInt()), r[1], r[2]});
        ObjectTypeRegistry::instance().registerEditForm(TypTestowy, [](QObject*) { return new TestForm(); });
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }

    // Opened for browsing; the window deletes itself when closed.
    TestTreeWindow* open()
    {
        auto* b = new TestTreeWindow();
        b->OtworzJakoOkno(nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b));
        EXPECT_TRUE(b->DBGrid->Active());
        return b;
    }
    void closeWindow(TestTreeWindow* b)
    {
        QPointer<TestTreeWindow> p(b);
        b->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(p.isNull());
    }
    // A fresh data module on a new login, as after a program restart.
    void restart()
    {
        dm.reset();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        login(1);
    }

    static TFilterNode* node(TFBrowserTree& b, const Path& path)
    {
        const TFilterTree& t = b.Filtry.DrzewoFiltrow;
        TFilterNode* n = path.value(0) == QLatin1String("Zaznaczone") ? t.Zaznaczone() : t.Wszystkie();
        for (int i = 1; n && i < path.size(); ++i) {
            TFilterNode* next = nullptr;
            for (const auto& c : n->Children())
                if (c->Text == path[i])
                    next = c.get();
            n = next;
        }
        EXPECT_TRUE(n) << path.join(u'/').toStdString();
        return n;
    }
    static void click(TFBrowserTree& b, const Path& path, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTreeWidgetItem* item = b.ElementWezla(node(b, path));
        ASSERT_TRUE(item);
        b.ProTree->scrollToItem(item);
        QTest::mouseClick(b.ProTree->viewport(), Qt::LeftButton, mods, b.ProTree->visualItemRect(item).center());
    }
    // Wszystkie > Typ > (Dostawca > Kategoria > (Biuro, Paliwo), Odbiorca), through the menu.
    static void build(TFBrowserTree& b)
    {
        click(b, {"Wszystkie"});
        ASSERT_EQ(b.mAutoFilterPro->actions().size(), 2);
        b.mAutoFilterPro->actions()[0]->trigger();
        click(b, {"Wszystkie", "Typ", "Dostawca"});
        b.mAutoFilterPro->actions()[1]->trigger();
    }
    static QStringList shape(const TFBrowserTree& b)
    {
        QStringList out;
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
        std::sort(out.begin(), out.end());
        return out;
    }

    QTemporaryDir folder;
};

struct SelectionCase {
    const char* name;
    std::vector<Path> clicks;   // the first a plain click, the others with Ctrl
    QList<int> expected;
    int selected;
};

TEST_P(BrowserTreeWindow, ClicksInTheTreeFilterTheGridToExactlyTheRows)
{
    const Path dostawca{"Wszystkie", "Typ", "Dostawca"};
    const Path odbiorca{"Wszystkie", "Typ", "Odbiorca"};
    const Path kategoria{"Wszystkie", "Typ", "Dostawca", "Kategoria"};
    const Path biuro = kategoria + Path{"Biuro"};
    const Path paliwo = kategoria + Path{"Paliwo"};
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
        EXPECT_EQ(static_cast<int>(b->Filtry.DrzewoFiltrow.SelectedNodes().size()), c.selected);
        EXPECT_EQ(b->ProTree->selectedItems().size(), c.selected);
    }
    // "Zaznaczone" follows the marks of the grid.
    b->DBGrid->SetMarkedIds({2, 6});
    click(*b, {"Wszystkie"});
    click(*b, {"Zaznaczone"});
    EXPECT_EQ(ids(*b), (QList<int>{2, 6}));
    EXPECT_FALSE(b->BTreeIns->isEnabled());
    // Deleting the group drops its condition.
    click(*b, kategoria);
    EXPECT_TRUE(b->BTreeDel->isEnabled());
    b->FilterDelProClick();
    EXPECT_EQ(ids(*b), (QList<int>{1, 2, 3, 4, 5, 6}));
    closeWindow(b);
}

TEST_P(BrowserTreeWindow, TheTreeComesBackAfterCloseAndRestartWithTheRememberedNode)
{
    TestTreeWindow* b = open();
    EXPECT_EQ(shape(*b), (QStringList{"Zaznaczone", "Wszystkie"}));   // nothing saved yet
    build(*b);
    const QStringList saved = shape(*b);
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
    EXPECT_EQ(b->ProTree->currentItem(), b->ElementWezla(b->Filtry.DrzewoFiltrow.Focused()));

    // Without the remembered position the tree returns with "Wszystkie".
    b->BTreeSavePos->setChecked(false);
    closeWindow(b);
    restart();
    b = open();
    EXPECT_EQ(shape(*b), saved);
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
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TFFilterTreeLoadSave*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zapisz drzewo filtrów"));
        EXPECT_EQ(d->ENazwa->text(), QStringLiteral("Drzewo filtrow"));
        d->ENazwa->clear();
        d->BOk->click();
        stillOpen = d->isVisible();
        d->ENazwa->setText(QStringLiteral("Dostawcy"));
        d->BOk->click();
    });
    b->BSaveClick();
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(uwaga.messages().size(), 1);
    EXPECT_EQ(uwaga.messages()[0].text, QStringLiteral("Nie podano nazwy   "));
    EXPECT_EQ(uwaga.messages()[0].caption, QStringLiteral("Uwaga !"));

    click(*b, {"Wszystkie", "Typ"});
    b->FilterDelProClick();
    EXPECT_EQ(shape(*b), (QStringList{"Zaznaczone", "Wszystkie"}));

    std::vector<QString> listed;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TFFilterTreeLoadSave*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Odczytaj drzewo filtrów"));
        EXPECT_FALSE(d->ENazwa->isEnabled());
        for (const auto& t : d->Drzewa())
            listed.push_back(t.Nazwa.trimmed());
        EXPECT_EQ(d->ENazwa->text(), QStringLiteral("Dostawcy"));
        d->BOk->click();
    });
    b->BOpenClick();
    EXPECT_EQ(listed, (std::vector<QString>{QStringLiteral("Dostawcy")}));
    EXPECT_EQ(shape(*b), saved);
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
    scenariusz() = {};
    RecordingPresenter pytania({IDYES});
    for (int key : {Qt::Key_Insert, Qt::Key_F2, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(b->ProTree, static_cast<Qt::Key>(key));
    EXPECT_EQ(scenariusz().utworzone, 0);
    EXPECT_TRUE(pytania.messages().empty());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(shape(*b).size(), 8);   // the group node is still there
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from qxt_w")).toInt(), 6);
    // The grid keeps its keys.
    b->DBGrid->setFocus();
    QTest::keyClick(b->DBGrid, Qt::Key_Insert);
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
        d->Linie()[0].Kolumna->setCurrentIndex(0);
        auto* value = qobject_cast<QComboBox*>(d->Linie()[0].Wartosc);
        ASSERT_TRUE(value);
        value->setCurrentIndex(1);
        d->BOk->click();
    });
    b->FilterAddProClick();
    EXPECT_EQ(ids(*b), (QList<int>{1, 2, 3, 4, 5, 6}));   // adding does not filter by itself
    TFilterNode* own = nullptr;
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
    EXPECT_EQ(b->PobierzOpisFiltru(), QStringLiteral("Typ : Dostawca\r\nKategoria : Biuro, Paliwo\r\n"));
    b->BZaznaczonyA->setChecked(true);
    EXPECT_EQ(b->PobierzOpisFiltru(), QStringLiteral("Typ : Dostawca\r\nKategoria : Biuro, Paliwo\r\n, Zaznaczone"));
    click(*b, {"Zaznaczone"});
    EXPECT_EQ(b->PobierzOpisFiltru(), QStringLiteral("Zaznaczone"));
    closeWindow(b);
}

INSTANTIATE_TEST_SUITE_P(Engines, BrowserTreeWindow, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test

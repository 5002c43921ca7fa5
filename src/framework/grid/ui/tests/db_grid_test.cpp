// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/dataset.h"
#include "core/settings/ini_file.h"
#include "core/settings/ini_options.h"
#include "framework/grid/column_chooser.h"
#include "framework/grid/db_grid.h"
#include "platform/db/background_reader.h"
#include <QListWidget>
#include <QTimer>
#include "grid_test_fixture.h"
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// Holds the session's background reader: what is posted after it waits
// until open() (or the end of the scope).
class ReaderGate {
public:
    explicit ReaderGate(qx::db::BackgroundReader& reader)
    {
        reader.post([this](qx::db::Connection*) { gate_.acquire(); });
    }
    ~ReaderGate() { open(); }
    void open()
    {
        if (!opened_)
            gate_.release();
        opened_ = true;
    }

private:
    QSemaphore gate_;
    bool opened_ = false;
};

bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

std::vector<qint64> shownIds(const TQXDBGrid& g)
{
    std::vector<qint64> ids;
    for (int r = 0; r < g.model()->rowCount(); ++r)
        ids.push_back(g.Model()->IdAt(r).value_or(-1));
    return ids;
}

class DbGridTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        saved = OpcjeIni;
    }
    void TearDown() override
    {
        OpcjeIni = saved;
        TQXDBGrid::IniFileName.clear();
        GridTest::TearDown();
    }
    std::unique_ptr<TQXDBGrid> grid(TQXADODataSet& ds, const char* name = "FBrowserTest.DBGrid")
    {
        auto g = std::make_unique<TQXDBGrid>();
        g->setObjectName(QString::fromUtf8(name));
        g->SetDataSet(&ds);
        g->resize(600, 400);
        return g;
    }
    QTemporaryDir folder;
    TOpcjeIni saved;
};

TEST_P(DbGridTest, LayoutSurvivesSaveAndLoadThroughTheIniFile)
{
    TQXADODataSet ds;
    list(ds);
    {
        auto g = grid(ds);
        g->Init();
        QHeaderView* h = g->horizontalHeader();
        h->resizeSection(1, 123);
        h->moveSection(h->visualIndex(1), 0);   // name first
        h->setSectionHidden(2, true);
        g->Save();
    }
    IniFile ini(TQXDBGrid::IniFileName);
    EXPECT_EQ(ini.ReadString(QStringLiteral("FBrowserTest.DBGrid"), QStringLiteral("name"), {}), QStringLiteral("0,123,0"));

    auto g = grid(ds);
    g->Init();
    const QHeaderView* h = g->horizontalHeader();
    EXPECT_EQ(h->sectionSize(1), 123);
    EXPECT_EQ(h->visualIndex(1), 0);
    EXPECT_EQ(h->visualIndex(0), 1);
    EXPECT_TRUE(h->isSectionHidden(2));
    EXPECT_FALSE(h->isSectionHidden(0));

    // Another grid's section and a spoilt value change nothing here.
    ini.WriteString(QStringLiteral("Inna.DBGrid"), QStringLiteral("id"), QStringLiteral("2,300,1"));
    ini.WriteString(QStringLiteral("FBrowserTest.DBGrid"), QStringLiteral("id"), QStringLiteral("x,'; drop,1"));
    auto again = grid(ds);
    again->Init();
    EXPECT_FALSE(again->horizontalHeader()->isSectionHidden(0));
    EXPECT_EQ(again->horizontalHeader()->sectionSize(1), 123);
}

TEST_P(DbGridTest, AHiddenColumnKeepsItsWidthForTheColumnChooser)
{
    TQXADODataSet ds;
    list(ds);
    {
        auto g = grid(ds);
        g->Init();
        g->horizontalHeader()->resizeSection(2, 87);
        g->horizontalHeader()->hideSection(2);
        g->Save();
    }
    auto g = grid(ds);
    g->Init();
    ASSERT_TRUE(g->horizontalHeader()->isSectionHidden(2));
    QTimer::singleShot(0, [] {
        if (FKolumny) {
            for (int i = 0; i < FKolumny->ColumnsList->count(); ++i)
                FKolumny->ColumnsList->item(i)->setCheckState(Qt::Checked);
            FKolumny->BOK->click();
        }
    });
    EXPECT_TRUE(ConfigureColumns(*g));
    EXPECT_FALSE(g->horizontalHeader()->isSectionHidden(2));
    EXPECT_EQ(g->horizontalHeader()->sectionSize(2), 87);
}

TEST_P(DbGridTest, PositionAndTotalAreRightAfterOpenRefreshLocateFilterAndSort)
{
    TQXADODataSet ds;
    list(ds);
    auto g = grid(ds);
    QSignalSpy counted(g.get(), &TQXDBGrid::RowsCounted);
    auto settle = [&] {
        EXPECT_TRUE(waitCounted(*g->Model()));
        return std::pair{g->Position(), g->Total()};
    };
    auto order = expectedOrder(1, false);
    int n = int(order.size());

    g->Init(order[1700]);
    EXPECT_EQ(g->Position(), 0);   // not known yet: shown when counted
    EXPECT_EQ(settle(), std::pair(1701, n));
    EXPECT_GE(counted.count(), 1);

    insert(20001, QStringLiteral("A"), 1);   // above the current record
    g->RefreshIt();
    EXPECT_EQ(settle(), std::pair(1702, n + 1));
    order = expectedOrder(1, false);
    n = int(order.size());

    EXPECT_TRUE(g->Locate(QStringLiteral("K150")));
    const auto located = std::find(order.begin(), order.end(), *g->CurrentId()) - order.begin();
    EXPECT_EQ(settle(), std::pair(int(located) + 1, n));

    ds.SqlFilter = QStringLiteral("g.amount < 100");
    g->RefreshOnID(order[0]);
    const auto filtered = expectedOrder(1, false, QStringLiteral("amount < 100"));
    EXPECT_EQ(settle(), std::pair(1, int(filtered.size())));

    // A header click: the current record stays current in the new order.
    QTest::keyClick(g.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g->CurrentId(), filtered.back());
    EXPECT_EQ(settle(), std::pair(int(filtered.size()), int(filtered.size())));
    g->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    const auto byAmount = expectedOrder(2, true, QStringLiteral("amount < 100"));
    const auto sorted = std::find(byAmount.begin(), byAmount.end(), filtered.back()) - byAmount.begin();
    EXPECT_EQ(g->CurrentId(), filtered.back());
    EXPECT_EQ(settle(), std::pair(int(sorted) + 1, int(byAmount.size())));
}

// A header click on a long list reads the new order on the background
// reader: held at its gate, the list keeps its order and its record and
// stays usable; a second click supersedes the first before it ran; the
// order that lands is the last one asked, the record still current, its
// number and the total known at once.
TEST_P(DbGridTest, AHeaderClickSortsOffTheWindowsThreadAndTheLastClickWins)
{
    TQXADODataSet ds;
    list(ds);
    auto g = grid(ds);
    const auto byName = expectedOrder(1, false);
    g->Init(byName[1700]);
    ASSERT_TRUE(waitCounted(*g->Model()));
    QSignalSpy arrived(g->Model(), &BrowseModel::SortArrived);
    ReaderGate gate(*db().backgroundReader());
    g->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    g->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    EXPECT_TRUE(g->Busy());
    QCoreApplication::processEvents();
    EXPECT_EQ(g->Model()->SortColumn(), -1);
    EXPECT_EQ(g->CurrentId(), byName[1700]);
    EXPECT_EQ(g->Model()->IdAt(5), byName[5]);   // still the old order, read as before

    gate.open();
    ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
    EXPECT_EQ(arrived.count(), 1);
    EXPECT_EQ(g->Model()->SortColumn(), 2);
    EXPECT_EQ(g->Model()->SortOrder(), Qt::AscendingOrder);
    const auto byAmount = expectedOrder(2, false);
    const int at = int(std::find(byAmount.begin(), byAmount.end(), byName[1700]) - byAmount.begin());
    EXPECT_EQ(g->CurrentId(), byName[1700]);
    EXPECT_EQ(g->Position(), at + 1);
    EXPECT_EQ(g->Total(), int(byAmount.size()));
    EXPECT_EQ(shownIds(*g), byAmount);
}

// A header click on a column without an index shows the first screen of the
// new order from its top before the keys of the whole order land: the top
// rows in the new order, the rows below them empty and the total the one
// known, the click's record current when it is among the top, else the
// first row; the keys then land behind it and the record the click was on
// is current at its place. Had the user moved meanwhile, the row moved to
// stays current.
TEST_P(DbGridTest, AHeaderClickShowsTheTopOfTheNewOrderBeforeItsKeysLand)
{
    TQXADODataSet ds;
    list(ds);
    const auto byName = expectedOrder(1, false);
    const auto byAmount = expectedOrder(2, false);
    const int n = int(byAmount.size());
    const int page = 100;
    ASSERT_GT(n, 4 * page);
    struct Case {
        const char* name;
        qint64 record;
        bool moves;
    };
    for (const Case& c : {Case{"below the top", byName[1700], false}, Case{"the user moves", byName[1700], true},
                          Case{"among the top", byAmount[5], false}}) {
        SCOPED_TRACE(c.name);
        auto g = grid(ds);
        g->Init(c.record);
        ASSERT_TRUE(waitCounted(*g->Model()));
        const int at = int(std::find(byAmount.begin(), byAmount.end(), c.record) - byAmount.begin());
        QSignalSpy arrived(g->Model(), &BrowseModel::SortArrived);
        int tops = 0;
        QObject::connect(g->Model(), &BrowseModel::SortTopArrived, g.get(), [&] {
            ++tops;
            // After the grid took it; the keys are behind it.
            EXPECT_EQ(arrived.count(), 0);
            EXPECT_TRUE(g->Model()->KeysPending());
            EXPECT_TRUE(g->Busy());
            EXPECT_EQ(g->Model()->SortColumn(), 2);
            EXPECT_EQ(g->Model()->rowCount(), n);
            for (int r = 0; r < page; ++r)
                EXPECT_EQ(g->Model()->IdAt(r), byAmount[size_t(r)]) << r;
            for (int r : {page, page + 1, n / 2, n - 1})
                EXPECT_FALSE(g->Model()->IdAt(r).has_value()) << r;
            EXPECT_EQ(g->CurrentId(), at < page ? c.record : byAmount[0]);
            if (c.moves)
                g->setCurrentIndex(g->Model()->index(7, 1));
        });
        g->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
        ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
        EXPECT_EQ(tops, 1);
        EXPECT_EQ(arrived.count(), 1);
        EXPECT_FALSE(g->Model()->KeysPending());
        EXPECT_EQ(g->CurrentId(), c.moves ? byAmount[7] : c.record);
        EXPECT_EQ(g->Position(), (c.moves ? 7 : at) + 1);
        EXPECT_EQ(g->Total(), n);
        EXPECT_EQ(shownIds(*g), byAmount);
    }
}

// Reading again in a header click's order goes the same way: held at the
// gate the list stays as it was; then a record whose amount changed stands
// at its new place and is still current, a new record asked for by its
// identifier is current, and a deleted current record gives its place to
// the row that now stands there.
TEST_P(DbGridTest, ARefreshInAHeaderOrderReadsAgainOffTheWindowsThread)
{
    TQXADODataSet ds;
    list(ds);
    auto g = grid(ds);
    const auto byName = expectedOrder(1, false);
    g->Init(byName[1200]);
    ASSERT_TRUE(waitCounted(*g->Model()));
    g->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
    const qint64 moved = byName[1200];
    ASSERT_EQ(g->CurrentId(), moved);
    const int was = g->currentIndex().row();
    edit().exec(QStringLiteral("update grid_rows set amount = 100000 where id = ?"), qx::db::Params(QVariantList{moved}));
    {
        ReaderGate gate(*db().backgroundReader());
        g->RefreshIt();
        EXPECT_TRUE(g->Busy());
        QCoreApplication::processEvents();
        EXPECT_EQ(g->currentIndex().row(), was);
    }
    ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
    auto byAmount = expectedOrder(2, false);
    EXPECT_EQ(shownIds(*g), byAmount);
    EXPECT_EQ(g->CurrentId(), moved);
    EXPECT_EQ(g->Position(), int(std::find(byAmount.begin(), byAmount.end(), moved) - byAmount.begin()) + 1);

    insert(30001, QStringLiteral("nowy"), 250);
    g->RefreshOnID(30001);
    ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
    EXPECT_EQ(g->CurrentId(), 30001);

    const int at = g->currentIndex().row();
    edit().exec(QStringLiteral("delete from grid_rows where id = 30001"));
    g->RefreshIt();
    ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
    byAmount = expectedOrder(2, false);
    EXPECT_EQ(g->CurrentId(), byAmount[size_t(at)]);
}

// A typed text on a long list is located on the background reader; the
// newer text wins, and it lands on the first row of the list's order that
// starts with it, in the dataset's order and after a header click.
TEST_P(DbGridTest, ATypedTextIsLocatedOffTheWindowsThreadAndTheNewerTextWins)
{
    TQXADODataSet ds;
    list(ds);
    auto g = grid(ds);
    g->Init();
    ASSERT_TRUE(waitCounted(*g->Model()));
    const auto first = g->CurrentId();
    {
        ReaderGate gate(*db().backgroundReader());
        g->LocateLater(QStringLiteral("k15"));
        g->LocateLater(QStringLiteral("k2"));
        EXPECT_TRUE(g->Busy());
        QCoreApplication::processEvents();
        EXPECT_EQ(g->CurrentId(), first);
    }
    ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
    auto r = edit().exec(QStringLiteral("select min(id) from grid_rows where name = 'K200'"));
    EXPECT_EQ(g->CurrentId(), r.value(0).toLongLong());
    EXPECT_TRUE(g->Model()->TextMatched());

    g->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
    ASSERT_EQ(g->Model()->SortColumn(), 2);
    g->LocateLater(QStringLiteral("3"));
    ASSERT_TRUE(waitUntil([&] { return !g->Busy(); }));
    // amount descending: the first amount whose digits start with 3 is 399.
    r = edit().exec(QStringLiteral("select min(id) from grid_rows where amount = 399"));
    EXPECT_EQ(g->CurrentId(), r.value(0).toLongLong());
    const auto byAmount = expectedOrder(2, true);
    EXPECT_EQ(g->currentIndex().row(), int(std::find(byAmount.begin(), byAmount.end(), *g->CurrentId()) - byAmount.begin()));
}

// Inside an open edit transaction the background session would not see the
// rows written in it: the click sorts in place, with them.
TEST_P(DbGridTest, InsideAnOpenTransactionAHeaderClickSortsInPlace)
{
    TQXADODataSet ds;
    list(ds);
    auto g = grid(ds);
    g->Init();
    ASSERT_TRUE(waitCounted(*g->Model()));
    edit().begin();
    insert(30001, QStringLiteral("A0 nowy"), 100000);
    g->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    EXPECT_FALSE(g->Busy());
    EXPECT_EQ(g->Model()->SortColumn(), 2);
    g->Model()->CountRows();
    const auto ids = shownIds(*g);
    EXPECT_EQ(ids.size(), size_t(kRows + 1));
    // First below the NULLs, which stand at the top on PostgreSQL.
    auto nulls = edit().exec(QStringLiteral("select count(*) from grid_rows where amount is null"));
    const qint64 above = nullsLow() ? 0 : nulls.value(0).toLongLong();
    ASSERT_GT(ids.size(), size_t(above));
    EXPECT_EQ(ids[size_t(above)], 30001);
    g->LocateLater(QStringLiteral("100000"));
    EXPECT_FALSE(g->Busy());
    EXPECT_EQ(g->CurrentId(), 30001);
    edit().rollback();
}

TEST_P(DbGridTest, InitPositionsOnTheIdentifierAndRefreshKeepsIt)
{
    TQXADODataSet ds;
    list(ds);
    const auto order = expectedOrder(1, false);
    auto g = grid(ds);
    QSignalSpy have(g.get(), &TQXDBGrid::HaveRows);
    g->Init(order[1700]);
    // The grid stands on the record at once; its number comes with the
    // count the event loop runs after the first screen.
    EXPECT_EQ(g->CurrentId(), order[1700]);
    EXPECT_TRUE(waitCounted(*g->Model()));
    EXPECT_EQ(g->currentIndex().row(), 1700);
    EXPECT_EQ(g->CurrentId(), order[1700]);
    EXPECT_EQ(have.count(), 1);

    insert(20001, QStringLiteral("A"), 1);
    g->RefreshIt();
    EXPECT_EQ(g->CurrentId(), order[1700]);
    EXPECT_TRUE(waitCounted(*g->Model()));
    EXPECT_EQ(g->CurrentId(), order[1700]);
    EXPECT_EQ(g->currentIndex().row(), 1701);

    g->RefreshOnID(20001);
    EXPECT_EQ(g->CurrentId(), 20001);

    QSignalSpy none(g.get(), &TQXDBGrid::DontHaveRows);
    ds.SqlFilter = QStringLiteral("1=0");
    g->RefreshIt();
    EXPECT_EQ(none.count(), 1);
    EXPECT_FALSE(g->CurrentId().has_value());
}

TEST_P(DbGridTest, TypingGoesToTheLocatorAndSpaceMarks)
{
    TQXADODataSet ds;
    list(ds);
    auto g = grid(ds);
    QLineEdit locator;
    g->SetLocator(&locator);
    g->SetMarking(true);
    g->Init();
    g->show();
    QSignalSpy checks(g.get(), &TQXDBGrid::ChangeCheckState);
    QTest::keyClicks(g.get(), QStringLiteral("K12"));
    EXPECT_EQ(locator.text(), QStringLiteral("K12"));
    QTest::keyClick(g.get(), Qt::Key_Backspace);
    EXPECT_EQ(locator.text(), QStringLiteral("K1"));

    ASSERT_TRUE(g->CurrentId().has_value());
    const qint64 id = *g->CurrentId();
    QTest::keyClick(g.get(), Qt::Key_Space);
    EXPECT_EQ(g->MarkedIds(), QSet<qint64>{id});
    EXPECT_EQ(g->CheckedString(), QStringLiteral("(0,%1)").arg(id));
    EXPECT_EQ(checks.count(), 1);
    EXPECT_EQ(locator.text(), QStringLiteral("K1"));   // Space marked, typed nothing
    QTest::keyClick(g.get(), Qt::Key_Space);
    EXPECT_TRUE(g->MarkedIds().isEmpty());
}

TEST_P(DbGridTest, LocateMovesOrNarrowsInIntuitiveMode)
{
    TQXADODataSet ds;
    list(ds);
    auto g = grid(ds);
    g->Init();
    EXPECT_TRUE(g->Locate(QStringLiteral("K150")));
    EXPECT_TRUE(g->FieldValue(QStringLiteral("name")).toString().startsWith(QStringLiteral("K150")));
    const int row = g->currentIndex().row();
    EXPECT_GT(row, 0);

    g->SetIntuitiveSearch(true);
    EXPECT_TRUE(g->Locate(QStringLiteral("K150")));
    g->Model()->CountRows();
    ASSERT_GT(g->model()->rowCount(), 0);
    for (int r = 0; r < g->model()->rowCount(); ++r)
        EXPECT_TRUE(g->Model()->RowValues(r).value(1).toString().startsWith(QStringLiteral("K150")));
    EXPECT_TRUE(g->Model()->SearchActive());
}

TEST_P(DbGridTest, ExportRowFollowsTheVisibleColumnsAndTheCsvSeparators)
{
    edit().exec(QStringLiteral("delete from grid_rows"));
    insert(7, QStringLiteral("Kowalski; \"Jan\""), 12345678);
    TQXADODataSet ds;
    list(ds);
    auto g = grid(ds);
    g->Model()->SetCaption(QStringLiteral("name"), QStringLiteral("Nazwa"));
    g->Model()->SetCaption(QStringLiteral("amount"), QStringLiteral("Kwota"));
    g->Model()->SetKind(QStringLiteral("amount"), BrowseModel::Kind::Money);
    g->Init();
    g->horizontalHeader()->setSectionHidden(0, true);
    OpcjeIni.CSVListSeparator = u';';
    OpcjeIni.CSVDecimalSeparator = u',';
    OpcjeIni.CSVDateSeparator = u'-';

    EXPECT_EQ(g->ExportRow(nullptr, 0, 0), QStringLiteral("Nazwa;Kwota"));
    EXPECT_TRUE(g->ExportRow(nullptr, 1, 1).contains(QStringLiteral("xsl:stylesheet")));

    TDataSet row;
    row.Connection = &dm->BrowseConnection;
    row.CommandText = ds.GetSQL(true);
    row.Open();
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(g->ExportRow(&row, 0, 0), QStringLiteral("\"Kowalski; \"\"Jan\"\"\";1234,57"));
    EXPECT_EQ(g->ExportRow(&row, 1, 0),
              QStringLiteral("<WIERSZ><POLE nazwa=\"Nazwa\">Kowalski; &quot;Jan&quot;</POLE>"
                             "<POLE nazwa=\"Kwota\">1234,57</POLE></WIERSZ>"));
    OpcjeIni.CSVDecimalSeparator = u'.';
    EXPECT_TRUE(g->ExportRow(&row, 0, 0).endsWith(QStringLiteral(";1234.57")));
}

// A cell's text for print comes from the window's hook without a painter:
// the hook decides the text from the row's values and nothing is drawn;
// the painted grid still hands the hook its painter.
TEST_P(DbGridTest, ShownTextAsksTheHookForTheTextWithoutAPainter)
{
    TQXADODataSet ds;
    list(ds, "g.id");
    auto g = grid(ds);
    g->Init();
    const int amount = g->Model()->ColumnIndex(QStringLiteral("amount"));
    int textCalls = 0;
    int paintedCalls = 0;
    g->OnDrawCell = [&](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        ++(painter ? paintedCalls : textCalls);
        if (!painter)
            EXPECT_TRUE(rect.isNull());
        if (index.column() == amount && !index.data(BrowseModel::ValueRole).isNull())
            text = index.data(BrowseModel::ValueRole).toLongLong() % 2 ? QStringLiteral("nieparzysta")
                                                                        : QStringLiteral("parzysta");
    };
    const struct {
        qint64 amount;
        const char* shown;
    } cases[] = {{7, "nieparzysta"}, {8, "parzysta"}, {0, "parzysta"}};
    for (const auto& c : cases) {
        QVariantList values = g->Model()->RowValues(0);
        values[amount] = c.amount;
        EXPECT_EQ(g->ShownText(amount, values), QString::fromUtf8(c.shown)) << c.amount;
    }
    QVariantList empty = g->Model()->RowValues(0);
    empty[amount] = QVariant(QMetaType(QMetaType::LongLong));
    EXPECT_EQ(g->ShownText(amount, empty), QString());
    const int name = g->Model()->ColumnIndex(QStringLiteral("name"));
    EXPECT_EQ(g->ShownText(name, g->Model()->RowValues(0)), g->Model()->RowValues(0).value(name).toString());
    EXPECT_EQ(textCalls, 5);
    EXPECT_EQ(paintedCalls, 0);

    g->show();
    g->grab();
    EXPECT_GT(paintedCalls, 0);
    EXPECT_EQ(textCalls, 5);
}

INSTANTIATE_TEST_SUITE_P(Engines, DbGridTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

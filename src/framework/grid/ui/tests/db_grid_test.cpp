// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/dataset.h"
#include "core/settings/ini_file.h"
#include "core/settings/ini_options.h"
#include "framework/grid/column_chooser.h"
#include "framework/grid/db_grid.h"
#include <QListWidget>
#include <QTimer>
#include "grid_test_fixture.h"
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Engines, DbGridTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

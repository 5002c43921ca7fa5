// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/browse_model.h"
#include "grid_test_fixture.h"
#include <QCoreApplication>
#include <QPersistentModelIndex>
#include <QSet>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class BrowseModelTest : public GridTest {
protected:
    // Reads every row top to bottom (or bottom to top) as a view scrolling
    // would, checking the cache bound after each row.
    std::vector<qint64> scroll(BrowseModel& m, bool upwards = false)
    {
        m.CountRows();
        std::vector<qint64> ids(size_t(m.rowCount()));
        for (int i = 0; i < m.rowCount(); ++i) {
            const int row = upwards ? m.rowCount() - 1 - i : i;
            const auto id = m.IdAt(row);
            EXPECT_TRUE(id.has_value()) << "row " << row;
            ids[size_t(row)] = id.value_or(-1);
            EXPECT_LE(m.CachedRowCount(), m.CacheBound());
        }
        return ids;
    }
};

TEST_P(BrowseModelTest, OpensWithOnePageAndCountsOnDemand)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    EXPECT_FALSE(m.RowsCounted());
    EXPECT_EQ(m.rowCount(), 50);
    EXPECT_EQ(m.CachedRowCount(), 50);
    EXPECT_TRUE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_TRUE(m.RowsCounted());
    EXPECT_EQ(m.rowCount(), kRows);
    EXPECT_EQ(m.CachedRowCount(), 50);   // counting reads no rows

    // A list shorter than a page is counted by opening it.
    ds.SqlFilter = QStringLiteral("g.id < 30");
    m.Open();
    EXPECT_TRUE(m.RowsCounted());
    EXPECT_EQ(size_t(m.rowCount()), expectedOrder(1, false, QStringLiteral("id < 30")).size());
}

TEST_P(BrowseModelTest, ScrollingReachesEveryRowOnceInOrder)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    EXPECT_EQ(scroll(m), expectedOrder(1, false));

    // Upwards from the end: a jump (OFFSET) and then pages read backwards.
    m.Open();
    EXPECT_EQ(scroll(m, true), expectedOrder(1, false));

    struct SortCase {
        int column;
        Qt::SortOrder order;
    };
    for (SortCase c : {SortCase{1, Qt::DescendingOrder}, SortCase{2, Qt::AscendingOrder},
                       SortCase{2, Qt::DescendingOrder}, SortCase{0, Qt::AscendingOrder}}) {
        m.sort(c.column, c.order);
        const auto expected = c.column == 0 ? expectedOrder(0, false) : expectedOrder(c.column, c.order == Qt::DescendingOrder);
        if (c.column == 0) {
            auto sorted = expected;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(scroll(m), sorted);
        } else {
            EXPECT_EQ(scroll(m), expected) << "column " << c.column << " order " << int(c.order);
        }
    }
}

TEST_P(BrowseModelTest, SqlOrderOfSeveralTermsPagesByAllOfThem)
{
    TQXADODataSet ds;
    list(ds, "g.amount desc, g.name");
    BrowseModel m(ds, nullptr, 40, 3);
    m.Open();
    std::vector<ListRow> rows;
    for (auto r = edit().exec(QStringLiteral("select id, name, amount from grid_rows")); !r.eof(); r.next())
        rows.push_back({r.value(0).toLongLong(), r.value(1), r.value(2)});
    auto less = [](const QVariant& a, const QVariant& b) { return a.toString() < b.toString(); };
    std::sort(rows.begin(), rows.end(), [&](const ListRow& a, const ListRow& b) {
        if (a.amount.isNull() != b.amount.isNull())
            return nullFirst(true) ? a.amount.isNull() : b.amount.isNull();
        if (!a.amount.isNull() && a.amount.toLongLong() != b.amount.toLongLong())
            return a.amount.toLongLong() > b.amount.toLongLong();
        if (a.name.isNull() != b.name.isNull())
            return nullFirst(false) ? a.name.isNull() : b.name.isNull();
        if (!a.name.isNull() && a.name != b.name)
            return less(a.name, b.name);
        return a.id < b.id;
    });
    std::vector<qint64> expected;
    for (const auto& r : rows)
        expected.push_back(r.id);
    EXPECT_EQ(scroll(m), expected);
}

TEST_P(BrowseModelTest, UnknownOrderColumnIsRefused)
{
    TQXADODataSet ds;
    list(ds, "upper(g.name)");
    BrowseModel m(ds);
    EXPECT_THROW(m.Open(), std::invalid_argument);
    EXPECT_FALSE(m.IsOpen());
}

TEST_P(BrowseModelTest, LocatesFirstMiddleLastAndMissingIdentifier)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    const auto order = expectedOrder(1, false);
    for (size_t row : {size_t(0), order.size() / 2, order.size() - 1}) {
        m.Open();   // nothing held but the first page
        EXPECT_EQ(m.LocateId(order[row]), int(row));
        EXPECT_EQ(m.IdAt(int(row)), order[row]);
        // The page around it is held, so the neighbours read without a jump.
        if (row > 0) {
            EXPECT_EQ(m.IdAt(int(row) - 1), order[row - 1]);
        }
        EXPECT_LE(m.CachedRowCount(), m.CacheBound());
    }
    EXPECT_EQ(m.LocateId(999999), -1);
}

TEST_P(BrowseModelTest, RefreshKeepsTheRecordAfterInsertsBeforeIt)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    const auto order = expectedOrder(1, false);
    const int current = 1200;
    const qint64 id = order[current];
    ASSERT_EQ(m.LocateId(id), current);
    insert(20001, QStringLiteral("A1"), 1);   // before every name
    insert(20002, QVariant(), 2);             // NULL: before it on SQLite only
    insert(20003, QStringLiteral("ZZZ"), 3);  // after it
    const int shift = nullsLow() ? 2 : 1;
    EXPECT_EQ(m.Refresh(current), current + shift);
    EXPECT_EQ(m.IdAt(current + shift), id);
}

TEST_P(BrowseModelTest, RefreshAfterDeletionGoesToTheNeighbour)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    auto order = expectedOrder(1, false);
    const int current = 777;
    ASSERT_EQ(m.LocateId(order[current]), current);
    edit().exec(QStringLiteral("delete from grid_rows where id = :id"), QVariantMap{{QStringLiteral("id"), order[current]}});
    EXPECT_EQ(m.Refresh(current), current);
    EXPECT_EQ(m.IdAt(current), order[current + 1]);

    // The last row deleted: the new last row.
    m.CountRows();
    const int last = m.rowCount() - 1;
    const qint64 lastId = *m.IdAt(last);
    const qint64 before = *m.IdAt(last - 1);
    edit().exec(QStringLiteral("delete from grid_rows where id = :id"), QVariantMap{{QStringLiteral("id"), lastId}});
    EXPECT_EQ(m.Refresh(last), last - 1);
    EXPECT_EQ(m.IdAt(last - 1), before);

    // Everything deleted: no row.
    edit().exec(QStringLiteral("delete from grid_rows"));
    EXPECT_EQ(m.Refresh(0), -1);
    EXPECT_EQ(m.rowCount(), 0);
}

TEST_P(BrowseModelTest, ReadsSeeTheOpenEditTransaction)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds);
    edit().begin();
    insert(30001, QStringLiteral("A0 nowy"), 1);
    m.Open();
    EXPECT_GE(m.LocateId(30001), 0);
    edit().rollback();
    m.Open();
    EXPECT_EQ(m.LocateId(30001), -1);
}

struct SearchCase {
    const char* text;
    std::vector<const char*> found;
};

TEST_P(BrowseModelTest, IntuitiveSearchTakesTextsLiterally)
{
    edit().exec(QStringLiteral("delete from grid_rows"));
    const char* names[] = {"O'Brien", "O Brien", "OXBrien", "100% pewny", "100 pewny", "1000 pewny", "a_b", "aXb",
                           "x--y", "x-y", "x", "back\\slash", "backXslash"};
    qint64 id = 1;
    for (const char* n : names)
        insert(id++, QString::fromUtf8(n), 0);
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds);
    const SearchCase cases[] = {
        {"O'", {"O'Brien"}},
        {"100%", {"100% pewny"}},
        {"a_", {"a_b"}},
        {"x--", {"x--y"}},
        {"back\\", {"back\\slash"}},
        {"o'b", {"O'Brien"}},   // case aside
        {"zzz", {}},
    };
    for (const SearchCase& c : cases) {
        m.SetSearch(true, QString::fromUtf8(c.text));
        m.Open();
        m.CountRows();
        QStringList got;
        for (int r = 0; r < m.rowCount(); ++r)
            got << m.RowValues(r).value(1).toString();
        QStringList want;
        for (const char* f : c.found)
            want << QString::fromUtf8(f);
        EXPECT_EQ(got, want) << c.text;
        EXPECT_TRUE(m.CurrentSQL().contains(QStringLiteral(":qx_szukaj")));
        EXPECT_FALSE(m.CurrentSQL().contains(QString::fromUtf8(c.text)));
    }

    // Locating goes to the row the text names, and to the next one when
    // nothing starts with it.
    m.SetSearch(false, {});
    m.Open();
    const auto rowOf = [&](const char* name) {
        m.CountRows();
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.RowValues(r).value(1).toString() == QString::fromUtf8(name))
                return r;
        return -2;
    };
    EXPECT_EQ(m.LocateText(QStringLiteral("O'B")), rowOf("O'Brien"));
    EXPECT_EQ(m.LocateText(QStringLiteral("x--")), rowOf("x--y"));
    EXPECT_EQ(m.LocateText(QStringLiteral("100%")), rowOf("100% pewny"));
    EXPECT_EQ(m.LocateText(QStringLiteral("a_")), rowOf("a_b"));
    EXPECT_EQ(m.LocateText(QStringLiteral("~~~")), m.rowCount() - 1);
}

TEST_P(BrowseModelTest, FilterValuesAreBoundParameters)
{
    insert(40001, QStringLiteral("O'Brien; drop table grid_rows --"), 5);
    TQXADODataSet ds;
    list(ds);
    ds.SqlFilter = QStringLiteral("g.name = :nazwa");
    ds.Parameters.insert(QStringLiteral("nazwa"), QStringLiteral("O'Brien; drop table grid_rows --"));
    BrowseModel m(ds);
    m.Open();
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.IdAt(0), 40001);
    EXPECT_EQ(m.LocateId(40001), 0);
    m.SelectRecords(1);
    EXPECT_EQ(m.MarkedIds(), QSet<qint64>{40001});
}

TEST_P(BrowseModelTest, MarksAndTheirInList)
{
    TQXADODataSet ds;
    list(ds);
    ds.SqlFilter = QStringLiteral("g.id < 100");
    BrowseModel m(ds);
    m.SetMarking(true);
    m.Open();
    EXPECT_EQ(m.MarkedInList(), QStringLiteral("0"));
    EXPECT_EQ(m.CheckedString(), QStringLiteral("(0)"));
    const qint64 a = *m.IdAt(0), b = *m.IdAt(1);
    EXPECT_TRUE(m.setData(m.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    m.ToggleMark(a);
    EXPECT_EQ(m.data(m.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m.CheckedString(), QStringLiteral("(0,%1,%2)").arg(std::min(a, b)).arg(std::max(a, b)));
    m.ToggleMark(a);
    EXPECT_EQ(m.MarkedInList(), QStringLiteral("0,%1").arg(b));

    m.CountRows();
    const int all = m.rowCount();
    m.SelectRecords(1);
    EXPECT_EQ(m.MarkedIds().size(), all);
    m.SelectRecords(2);
    EXPECT_TRUE(m.MarkedIds().isEmpty());
    m.SetMarkedIds({a});
    m.SelectRecords(3);
    EXPECT_EQ(m.MarkedIds().size(), all - 1);
    EXPECT_FALSE(m.IsMarked(a));

    // The in-list narrows the list to the marked rows, as the marked-records
    // condition does.
    m.SetMarkedIds({a, b});
    ds.SqlFilter = ds.SqlMainID + QStringLiteral(" in (") + m.MarkedInList() + u')';
    m.Open();
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_TRUE(m.IsMarked(a));   // marks survive the refresh
}

TEST_P(BrowseModelTest, NeverHoldsMoreThanItsCacheBound)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 30, 3);
    m.Open();
    m.CountRows();
    // Jumps all over the list.
    for (int row : {2400, 15, 1300, 2499, 0, 900, 901, 1800, 60}) {
        ASSERT_TRUE(m.IdAt(row).has_value());
        EXPECT_LE(m.CachedRowCount(), m.CacheBound());
    }
    EXPECT_EQ(m.CacheBound(), 90);
}

TEST_P(BrowseModelTest, MovingToAnIdentifierStandsOnItWithoutCountingAndSettlesLater)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.SetMarking(true);
    const auto order = expectedOrder(1, false);
    const int n = int(order.size());
    for (int target : {10, 70, n / 2, n - 3}) {
        m.Open();
        m.SetMarkedIds({order[size_t(target)], order[size_t(target) + 1]});
        const int row = m.MoveToId(order[size_t(target)]);
        ASSERT_GE(row, 0) << target;
        EXPECT_EQ(m.IdAt(row), order[size_t(target)]) << target;
        EXPECT_EQ(m.data(m.index(row + 1, 0), Qt::CheckStateRole).toInt(), Qt::Checked) << target;
        if (target < 50) {
            // In the first page, which the list holds: its number is final.
            EXPECT_EQ(row, target);
        } else {
            EXPECT_FALSE(m.RowsCounted()) << target;
        }
        // The top is the list's first row whatever the numbers say.
        EXPECT_EQ(m.IdAt(0), order.front()) << target;
        if (target == n - 3) {
            // Near the end the page around it reached the end: the bottom is
            // the last row.
            EXPECT_EQ(m.IdAt(m.rowCount() - 1), order.back());
        }
        // Scrolling from it both ways, a page and a half each, as a view
        // does: a row shown empty waits for the queued count.
        const QPersistentModelIndex at(m.index(row, 1));
        for (int d = 1; d <= 75; ++d) {
            for (int step : {-d, d}) {
                if (target + step < 0 || target + step >= n)
                    continue;
                auto id = m.IdAt(at.row() + step);
                if (!id) {
                    QCoreApplication::processEvents();
                    if (m.canFetchMore({}))
                        m.fetchMore({});   // the view at the end of the rows
                    EXPECT_TRUE(m.RowsCounted());
                    id = m.IdAt(at.row() + step);
                }
                EXPECT_EQ(id, order[size_t(target + step)]) << target << " step " << step;
            }
        }
        m.CountRows();
        EXPECT_TRUE(m.RowsCounted());
        EXPECT_EQ(m.rowCount(), n);
        EXPECT_EQ(at.row(), target) << target;
        EXPECT_EQ(m.IdAt(target), order[size_t(target)]);
        EXPECT_LE(m.CachedRowCount(), m.CacheBound());
    }
    // Settled, every row is where it belongs.
    EXPECT_EQ(scroll(m), order);
}

TEST_P(BrowseModelTest, ReadingDownFromTheTopMeetsTheRowItStandsOn)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 40);
    const auto order = expectedOrder(1, false);
    m.Open();
    const int target = 420;
    const int row = m.MoveToId(order[target]);
    ASSERT_FALSE(m.RowsCounted());
    // Down from the top as far as the rows can be told apart from the
    // provisional ones.
    int r = 0;
    for (; r < row; ++r) {
        const auto id = m.IdAt(r);
        if (!id)
            break;
        ASSERT_EQ(*id, order[size_t(r)]) << r;
    }
    const QPersistentModelIndex at(m.index(row, 0));
    QCoreApplication::processEvents();   // the queued count
    EXPECT_TRUE(m.RowsCounted());
    EXPECT_EQ(at.row(), target);
    EXPECT_EQ(scroll(m), order);
}

TEST_P(BrowseModelTest, RefreshKeepingTheRowTakesItsOldNumberUntilCounted)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    const auto order = expectedOrder(1, false);
    const int current = 1333;
    ASSERT_EQ(m.LocateId(order[current]), current);
    EXPECT_EQ(m.RefreshAt(current), current);
    EXPECT_EQ(m.IdAt(current), order[current]);
    insert(20001, QStringLiteral("A1"), 1);   // before it
    const int row = m.RefreshAt(current);
    EXPECT_EQ(row, current);
    EXPECT_EQ(m.IdAt(row), order[current]);
    EXPECT_EQ(m.IdAt(row - 1), order[current - 1]);
    const QPersistentModelIndex at(m.index(row, 0));
    m.CountRows();
    EXPECT_EQ(at.row(), current + 1);
    EXPECT_EQ(m.IdAt(current + 1), order[current]);
    EXPECT_EQ(m.rowCount(), int(order.size()) + 1);
    EXPECT_EQ(scroll(m), expectedOrder(1, false));

    // Refreshing on an identifier: absent, the list is at its top.
    EXPECT_EQ(m.RefreshAtId(999999), -1);
    EXPECT_EQ(m.IdAt(0), expectedOrder(1, false).front());
}

INSTANTIATE_TEST_SUITE_P(Engines, BrowseModelTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

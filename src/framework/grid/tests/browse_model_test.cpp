// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/browse_model.h"
#include "core/common/formatter.h"
#include "grid_test_fixture.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QSet>
#include <gtest/gtest.h>
#include <functional>
#include <utility>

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

    // The reads that stand on a row, as statements: one on a server; on
    // SQLite its arms one after the other (the rows above it and below it,
    // and for a text order the NULLs beyond them on either side).
    void expectStandingReads(int taken, int before = 0) const
    {
        if (GetParam() == qx::db::Engine::PostgreSQL) {
            EXPECT_EQ(taken, before + 1);
        } else {
            EXPECT_GE(taken, before + 2);
            EXPECT_LE(taken, before + 4);
        }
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
    m.fetchMore({});   // counted off the window's thread
    EXPECT_TRUE(waitCounted(m));
    EXPECT_EQ(m.rowCount(), kRows);
    EXPECT_EQ(m.CachedRowCount(), 50);   // counting reads no rows

    // A list shorter than a page is counted by opening it.
    ds.SqlFilter = QStringLiteral("g.id < 30");
    m.Open();
    EXPECT_TRUE(m.RowsCounted());
    EXPECT_EQ(size_t(m.rowCount()), expectedOrder(1, false, QStringLiteral("id < 30")).size());
}

TEST_P(BrowseModelTest, HeaderHintsStayWithTheirColumnsByName)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.SetHint(QStringLiteral("NAME"), QStringLiteral("Nazwa wiersza"));
    m.Open();
    const int name = m.ColumnIndex(QStringLiteral("name"));
    const int amount = m.ColumnIndex(QStringLiteral("amount"));
    ASSERT_GE(name, 0);
    ASSERT_GE(amount, 0);
    EXPECT_EQ(m.headerData(name, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Nazwa wiersza"));
    EXPECT_FALSE(m.headerData(amount, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_TRUE(m.setHeaderData(amount, Qt::Horizontal, QStringLiteral("Kwota"), Qt::ToolTipRole));
    // A list read again with its columns in another order keeps them.
    ds.SqlSource = QStringLiteral("select g.amount, g.name, g.id from grid_rows g");
    m.Open();
    EXPECT_EQ(m.headerData(m.ColumnIndex(QStringLiteral("amount")), Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Kwota"));
    EXPECT_EQ(m.headerData(m.ColumnIndex(QStringLiteral("name")), Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Nazwa wiersza"));
    EXPECT_EQ(m.headerData(m.ColumnIndex(QStringLiteral("name")), Qt::Horizontal).toString(), QStringLiteral("name"));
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

TEST_P(BrowseModelTest, ACellShowsItsOwnRowAfterTheHeldPagesChange)
{
    // The model keeps the page a cell was last read from: whatever changes
    // the pages held (eviction, a count renumbering them, a move, a reopen)
    // must not leave a cell showing another row. Pages of ten, two held.
    struct Case {
        const char* name;
        std::function<std::vector<int>(BrowseModel&)> run;   // the rows to check after it
    };
    const std::vector<qint64> before = expectedOrder(1, false);
    const Case cases[] = {
        {"evicted and read again",
         [](BrowseModel& m) {
             m.CountRows();
             m.IdAt(10);
             m.IdAt(0);    // page 0 the one last looked up
             m.IdAt(20);
             m.IdAt(30);   // page 0 goes
             return std::vector<int>{5, 0, 25, 35};
         }},
        {"numbered again by the count",
         [&before](BrowseModel& m) {
             const int row = m.MoveToId(before[1200]);
             m.IdAt(row);
             m.CountRows();
             return std::vector<int>{row, row + 1, 1200, 1195};
         }},
        {"moved to a far row",
         [&before](BrowseModel& m) {
             m.CountRows();
             m.IdAt(15);
             m.MoveToId(before[2000]);
             return std::vector<int>{15, 16, 0};
         }},
        {"reopened after the first row went",
         [this, &before](BrowseModel& m) {
             m.IdAt(3);
             edit().exec(QStringLiteral("delete from grid_rows where id = ?"), qx::db::Params(QVariantList{before.front()}));
             m.Open();
             return std::vector<int>{3, 0, 9};
         }},
    };
    TQXADODataSet ds;
    list(ds);
    for (const Case& c : cases) {
        BrowseModel m(ds, nullptr, 10, 2);
        m.Open();
        const std::vector<int> rows = c.run(m);
        const std::vector<qint64> order = expectedOrder(1, false);
        for (const int row : rows) {
            EXPECT_EQ(m.data(m.index(row, 0), BrowseModel::ValueRole).toLongLong(), order[size_t(row)])
                << c.name << " row " << row;
            EXPECT_EQ(m.data(m.index(row, 0)).toString(), QString::number(order[size_t(row)]))
                << c.name << " row " << row;
        }
        EXPECT_LE(m.CachedRowCount(), m.CacheBound()) << c.name;
    }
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
                    if (m.canFetchMore({}))
                        m.fetchMore({});   // the view at the end of the rows
                    EXPECT_TRUE(waitCounted(m));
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
    EXPECT_TRUE(waitCounted(m));   // the queued count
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

// Counts the statements the data module's connections run.
class StatementCount {
public:
    StatementCount()
    {
        StatementHooks().willExecute = [this](const QString&, const qx::db::Params&) { ++count_; };
    }
    ~StatementCount() { StatementHooks().willExecute = nullptr; }
    int take() { return std::exchange(count_, 0); }

private:
    int count_ = 0;
};

// When the count settles provisional numbers, the rows held move to their
// numbers as they are: none is read again; a row beside them is read when
// asked, and every row ends where it belongs.
TEST_P(BrowseModelTest, TheCountsArrivalReadsNoRowItHolds)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    const auto order = expectedOrder(1, false);
    for (const int target : {1333, 1300, 777}) {
        m.Open();
        const int row = m.MoveToId(order[size_t(target)]);
        ASSERT_GE(row, 0);
        ASSERT_FALSE(m.RowsCounted());
        const QPersistentModelIndex at(m.index(row, 0));
        StatementCount statements;
        m.CountRowsLater();
        ASSERT_TRUE(waitCounted(m));
        EXPECT_EQ(at.row(), target);
        for (int r = target; r < target + 40; ++r)
            EXPECT_EQ(m.IdAt(r), order[size_t(r)]) << target << " row " << r;
        EXPECT_EQ(statements.take(), 0) << target;
        EXPECT_EQ(m.IdAt(target - 1), order[size_t(target - 1)]) << target;
        EXPECT_LE(m.CachedRowCount(), m.CacheBound());
    }
    EXPECT_EQ(scroll(m), order);
}

struct StandCase {
    const char* order;
    int column;   // 0: the key
    bool descending;
};

// Locating and refreshing stand on the row with its page around it at once
// (the row by its key, the rows above and below it), and read the
// neighbours right in key order, by a text column either way, after the
// row's sort value changed and with filter and search parameters that the
// statement carries more than once.
TEST_P(BrowseModelTest, StandingOnARowReadsItAndItsNeighboursAtOnce)
{
    for (const StandCase c : {StandCase{"g.id", 0, false}, StandCase{"g.name", 1, false},
                              StandCase{"g.name desc", 1, true}}) {
        SCOPED_TRACE(c.order);
        TQXADODataSet ds;
        list(ds, c.order);
        ds.SqlFilter = QStringLiteral("g.amount is null or g.amount <> :pominiete");
        ds.Parameters.insert(QStringLiteral("pominiete"), 7);
        BrowseModel m(ds, nullptr, 50, 4);
        const QString condition = QStringLiteral("amount is null or amount <> 7");
        std::vector<qint64> order = expectedOrder(1, c.descending, condition);
        if (c.column == 0)
            std::sort(order.begin(), order.end());
        const int n = int(order.size());
        // The rows from `row` on as the list shows them, without counting.
        auto expectAround = [&](int row, int target, int down) {
            for (int d = 0; d < down && target + d < n; ++d)
                EXPECT_EQ(m.IdAt(row + d), order[size_t(target + d)]) << "target " << target << " +" << d;
        };
        StatementCount statements;
        for (int target : {60, n / 2, n - 30}) {
            m.Open();
            statements.take();
            const int row = m.MoveToId(order[size_t(target)]);
            SCOPED_TRACE(target);
            // The key is all the keyset needs; else the row's values first.
            expectStandingReads(statements.take(), c.column == 0 ? 0 : 1);
            expectAround(row, target, 50);
            EXPECT_EQ(statements.take(), 0) << "the screen below it is held";

            // Refreshing on it while the list holds it: at once.
            const int again = m.RefreshAtId(order[size_t(target)]);
            expectStandingReads(statements.take());
            expectAround(again, target, 50);
            statements.take();
        }

        // Keeping a row low on its page: its page and the next in one read.
        m.Open();
        const int current = 1237;
        ASSERT_EQ(m.LocateId(order[size_t(current)]), current);
        statements.take();
        const int kept = m.RefreshAt(current);
        expectStandingReads(statements.take());
        EXPECT_EQ(kept, current);
        expectAround(kept - current % 50, current - current % 50, 100);
        EXPECT_EQ(statements.take(), 0) << "the next page is held";

        // Its sort value changed: read again where it now stands.
        if (c.column == 1) {
            const qint64 id = order[size_t(current)];
            edit().exec(QStringLiteral("update grid_rows set name = 'K150x' where id = :id"),
                        QVariantMap{{QStringLiteral("id"), id}});
            order = expectedOrder(1, c.descending, condition);
            const int now = int(std::find(order.begin(), order.end(), id) - order.begin());
            const int moved = m.RefreshAt(current);
            EXPECT_EQ(m.IdAt(moved), id);
            EXPECT_EQ(m.IdAt(moved + 1), order[size_t(now + 1)]);
            EXPECT_EQ(m.IdAt(moved - 1), order[size_t(now - 1)]);
            const QPersistentModelIndex at(m.index(moved, 0));
            m.CountRows();
            EXPECT_EQ(at.row(), now);

            edit().exec(QStringLiteral("update grid_rows set name = 'K000a' where id = :id"),
                        QVariantMap{{QStringLiteral("id"), id}});
            order = expectedOrder(1, c.descending, condition);
            const int byId = m.RefreshOnId(id);
            EXPECT_EQ(order[size_t(byId)], id);
            EXPECT_EQ(scroll(m), order);
        }

        // With a search (on the first term) the pattern goes into every part
        // of the statement.
        m.SetSearch(true, c.column == 0 ? QStringLiteral("2") : QStringLiteral("k2"));
        m.Open();
        m.CountRows();
        std::vector<qint64> found;
        for (int r = 0; r < m.rowCount(); ++r)
            found.push_back(*m.IdAt(r));
        ASSERT_GT(found.size(), size_t(120));
        m.Open();
        const int row = m.MoveToId(found[100]);
        for (int d = 0; d < 50 && 100 + d < int(found.size()); ++d)
            EXPECT_EQ(m.IdAt(row + d), found[size_t(100 + d)]) << d;
        m.SetSearch(false, {});
    }
}

// The list's own text goes into the statements as it stands, "%1" and all.
TEST_P(BrowseModelTest, PercentSignsInTheListTextStayAsTheyAre)
{
    TQXADODataSet ds;
    list(ds, "g.id");
    ds.SqlFilter = QStringLiteral("g.name is null or g.name <> 'x%1%2%3'");
    BrowseModel m(ds, nullptr, 50, 4);
    std::vector<qint64> ids;
    for (auto r = edit().exec(QStringLiteral("select id from grid_rows order by id")); !r.eof(); r.next())
        ids.push_back(r.value(0).toLongLong());
    StatementCount statements;
    m.Open();
    EXPECT_EQ(statements.take(), 1);
    EXPECT_EQ(m.IdAt(0), ids.front());
    const int row = m.MoveToId(ids[1000]);
    expectStandingReads(statements.take());
    for (int d = 0; d < 50; ++d)
        EXPECT_EQ(m.IdAt(row + d), ids[size_t(1000 + d)]) << d;
}

// Rows gone above it: the row stands higher on the first page than the
// read around it guessed from its old number, and the rest of the page is
// read apart.
TEST_P(BrowseModelTest, RefreshAfterRowsAboveItWentReadsTheRestOfItsPage)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    const auto order = expectedOrder(1, false);
    const int current = 60;
    ASSERT_EQ(m.LocateId(order[current]), current);
    QVariantList gone;
    QStringList marks;
    for (int i = 0; i < 51; ++i) {
        gone << order[size_t(i)];
        marks << QStringLiteral("?");
    }
    edit().exec(QStringLiteral("delete from grid_rows where id in (") + marks.join(u',') + u')', qx::db::Params(gone));
    const auto now = expectedOrder(1, false);
    const int row = m.RefreshAt(current);
    EXPECT_EQ(row, current - 51);
    for (int d = 0; d < 50; ++d)
        ASSERT_EQ(m.IdAt(row + d), now[size_t(row + d)]) << d;
    m.CountRows();
    EXPECT_EQ(scroll(m), now);
}

// Near the end of the list the page read with the row ends the list: the
// bottom is its last row at once.
TEST_P(BrowseModelTest, KeepingARowNearTheEndFindsTheEndOfTheList)
{
    TQXADODataSet ds;
    list(ds, "g.id");
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    m.CountRows();
    const int n = m.rowCount();
    const int current = (n / 50 - 2) * 50 + 40;   // low on the page before the last
    const qint64 id = *m.IdAt(current);
    const qint64 last = *m.IdAt(n - 1);
    m.Open();
    ASSERT_EQ(m.LocateId(id), current);
    insert(0, QStringLiteral("A"), 1);   // a lower id: one row more above it
    const int row = m.RefreshAt(current);
    EXPECT_EQ(m.IdAt(row), id);
    EXPECT_EQ(m.IdAt(m.rowCount() - 1), last);
    const QPersistentModelIndex at(m.index(row, 0));
    m.CountRows();
    EXPECT_EQ(m.rowCount(), n + 1);
    EXPECT_EQ(at.row(), current + 1);
    EXPECT_EQ(m.IdAt(n), last);
}

TEST_P(BrowseModelTest, CountsOffTheWindowsThreadAndJumpsFromSampledKeys)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    struct Case {
        int column;   // -1: the dataset's order
        Qt::SortOrder order;
    };
    for (Case c : {Case{-1, Qt::AscendingOrder}, Case{2, Qt::DescendingOrder}, Case{1, Qt::AscendingOrder}}) {
        if (c.column < 0)
            m.Open();
        else
            m.sort(c.column, c.order);
        const auto order = c.column < 0 ? expectedOrder(1, false) : expectedOrder(c.column, c.order == Qt::DescendingOrder);
        const int n = int(order.size());
        m.CountRowsLater();
        EXPECT_FALSE(m.RowsCounted());   // nothing counted on this thread
        ASSERT_TRUE(waitCounted(m)) << c.column;
        EXPECT_EQ(m.rowCount(), n);
        QElapsedTimer t;
        t.start();
        while (!m.JumpKeysReady() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(m.JumpKeysReady()) << c.column;
        // Jumps anywhere, the last row and the rows around a jump.
        for (int row : {n / 2, n - 1, 1234, 128, 127, 129, 2 * 128 + 77, 51, n - 50, n - 51, 0}) {
            for (int r : {row, row - 1, row + 1}) {
                if (r < 0 || r >= n)
                    continue;
                EXPECT_EQ(m.IdAt(r), order[size_t(r)]) << "column " << c.column << " row " << r;
            }
            EXPECT_LE(m.CachedRowCount(), m.CacheBound());
        }
        // Sorted by a column of its own (amount has no index): every page
        // from here on is read by the keys of the one scan.
        EXPECT_EQ(m.OrderKeysHeld(), c.column > 0) << c.column;
        EXPECT_EQ(scroll(m), order) << c.column;
        EXPECT_EQ(scroll(m, true), order) << c.column;
    }
}

TEST_P(BrowseModelTest, TheLastRowIsReadInReverseBeforeTheCount)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    const auto order = expectedOrder(1, false);
    const int n = int(order.size());
    m.Open();
    const int row = m.MoveToLast();
    ASSERT_GE(row, 0);
    EXPECT_FALSE(m.RowsCounted());
    EXPECT_EQ(m.IdAt(row), order.back());
    EXPECT_EQ(row, m.rowCount() - 1);
    // The screen above it was read with it.
    for (int d = 1; d < 50; ++d)
        EXPECT_EQ(m.IdAt(row - d), order[size_t(n - 1 - d)]) << d;
    const QPersistentModelIndex at(m.index(row, 0));
    m.CountRowsLater();
    ASSERT_TRUE(waitCounted(m));
    EXPECT_EQ(m.rowCount(), n);
    EXPECT_EQ(at.row(), n - 1);
    EXPECT_EQ(m.MoveToLast(), n - 1);
    EXPECT_EQ(scroll(m, true), order);
}

TEST_P(BrowseModelTest, TheLocatorFindsTheFirstRowOfAnySpelling)
{
    insert(20001, QStringLiteral("abc1"), 1);
    insert(20002, QStringLiteral("ABC2"), 1);
    insert(20003, QStringLiteral("Abc3"), 1);
    insert(20004, QStringLiteral("aBC4"), 1);
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    // Each step removes the row found before: as typed, capitals, capital
    // first, a mixed spelling (found by the scan after the ranges), small.
    for (qint64 gone : {qint64(0), qint64(20002), qint64(20003), qint64(20004), qint64(20001)}) {
        if (gone)
            edit().exec(QStringLiteral("delete from grid_rows where id = ?"), qx::db::Params(QVariantList{gone}));
        const auto order = expectedOrder(1, false);
        m.Open();
        const int row = m.LocateText(QStringLiteral("abc"));
        std::optional<qint64> expected;
        for (qint64 id : order) {
            const auto r = edit().exec(QStringLiteral("select name from grid_rows where id = ?"), qx::db::Params(QVariantList{id}));
            if (r.value(0).toString().toLower().startsWith(QStringLiteral("abc"))) {
                expected = id;
                break;
            }
        }
        if (expected) {
            EXPECT_EQ(m.IdAt(row), expected) << gone;
        } else {
            // None starts with it and every name sorts before it: the last row.
            EXPECT_EQ(m.IdAt(row), order.back()) << gone;
        }
    }
}

TEST_P(BrowseModelTest, TheLocatorFindsTheFirstRowInTheListsOrderForFewAndManyMatches)
{
    // Mixed spellings among the fixture's K000..K299 (ties, NULLs).
    insert(20001, QStringLiteral("k150 mała"), 1);
    insert(20002, QStringLiteral("K15Z"), 1);
    insert(20003, QStringLiteral("kA"), 1);
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    m.Open();
    // Few matches are ordered whole; "k" matches nearly every row, so the
    // list's order is walked.
    const char* texts[] = {"k", "K", "k1", "K15", "k150", "K150 M", "ka", "K29"};
    for (bool descending : {false, true}) {
        m.sort(1, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        const std::vector<qint64> order = expectedOrder(1, descending);
        QHash<qint64, QString> names;
        for (auto r = edit().exec(QStringLiteral("select id, name from grid_rows")); !r.eof(); r.next())
            names.insert(r.value(0).toLongLong(), r.value(1).toString());
        for (const char* text : texts) {
            const QString t = QString::fromUtf8(text).toLower();
            std::optional<qint64> first;
            for (qint64 id : order) {
                if (names.value(id).toLower().startsWith(t)) {
                    first = id;
                    break;
                }
            }
            ASSERT_TRUE(first) << text;
            const int row = m.LocateText(QString::fromUtf8(text));
            EXPECT_EQ(m.IdAt(row), first) << text << (descending ? " descending" : "");
        }
    }
}

TEST_P(BrowseModelTest, TheLocatorTellsWhetherItsRowStartsWithTheText)
{
    insert(20001, QStringLiteral("k150 mała"), 1);
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);
    EXPECT_EQ(m.MoveToText(QStringLiteral("K1")), -1);   // not open
    EXPECT_FALSE(m.TextMatched());
    m.Open();
    struct Case {
        const char* text;
        bool matched;
    } cases[] = {
        {"k", true},          // many matches: the order is walked
        {"K15", true},        // few: taken from the index
        {"k150 M", true},     // case aside
        {"K15Y", false},      // none: the next row stands
        {"K150 mała!", false},
        {"k1", true},         // a match after a miss
        {"~~~", false},       // beyond every row: the last one
    };
    for (bool descending : {false, true}) {
        m.sort(1, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        for (const Case& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            const int row = m.MoveToText(text);
            ASSERT_GE(row, 0) << c.text;
            EXPECT_EQ(m.TextMatched(), c.matched) << c.text << (descending ? " descending" : "");
            const QString name = m.RowValues(row).value(1).toString();
            EXPECT_EQ(name.toLower().startsWith(text.toLower()), c.matched) << c.text << " stood on " << name.toStdString();
        }
    }
}

// A typed text's row is found by the statement that reads the page around
// it: the rows from it downwards are the list's, whichever way it was found
// (few or many rows start with the text, none does, the text is beyond
// every row), at the top, in the middle and at the end of the list, among
// names that tie and beside the NULLs.
TEST_P(BrowseModelTest, TheLocatedRowComesWithTheRowsBelowIt)
{
    insert(20001, QStringLiteral("K299 ostatni"), 1);
    TQXADODataSet ds;
    list(ds);
    QHash<qint64, QString> names;
    for (auto r = edit().exec(QStringLiteral("select id, name from grid_rows")); !r.eof(); r.next())
        names.insert(r.value(0).toLongLong(), r.value(1).isNull() ? QString() : r.value(1).toString());
    const char* texts[] = {"K000", "k15", "K", "K15Y", "k299", "K299 O", "~~~", "!"};
    for (bool descending : {false, true}) {
        const std::vector<qint64> order = expectedOrder(1, descending);
        const int n = int(order.size());
        for (const char* text : texts) {
            const QString t = QString::fromUtf8(text);
            // The first row that starts with it; else the first beyond it in
            // the order's direction; else the last row.
            int pos = -1;
            for (int i = 0; i < n && pos < 0; ++i)
                if (!names.value(order[size_t(i)]).isNull() && names.value(order[size_t(i)]).toLower().startsWith(t.toLower()))
                    pos = i;
            const bool matched = pos >= 0;
            for (int i = 0; i < n && pos < 0; ++i) {
                const QString& name = names.value(order[size_t(i)]);
                if (!name.isNull() && (descending ? name <= t : name >= t))
                    pos = i;
            }
            if (pos < 0)
                pos = n - 1;
            BrowseModel m(ds, nullptr, 50, 4);
            m.sort(1, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
            m.Open();
            const int row = m.MoveToText(t);
            const std::string what = std::string(text) + (descending ? " descending" : "");
            ASSERT_GE(row, 0) << what;
            EXPECT_EQ(m.TextMatched(), matched) << what;
            EXPECT_EQ(m.IdAt(row), order[size_t(pos)]) << what;
            // The rest of its page, read with it, and where the list ends.
            for (int d = 1; d < 49 && pos + d < n; ++d)
                ASSERT_EQ(m.IdAt(row + d), order[size_t(pos + d)]) << what << " +" << d;
            if (n - pos <= 50)
                EXPECT_EQ(m.rowCount(), row + n - pos) << what;
            const QPersistentModelIndex at(m.index(row, 0));
            m.CountRows();
            EXPECT_EQ(m.rowCount(), n) << what;
            EXPECT_EQ(at.row(), pos) << what;
        }
    }
}

TEST_P(BrowseModelTest, MarksAreASetInTheDatabaseThatSurvivesPagingAndSorting)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 50, 4);   // 200 rows held of 2,500: pages are read again
    m.SetMarking(true);
    m.Open();
    m.CountRows();
    // Every seventh row of the name order, clicked in its check box.
    QSet<qint64> marked;
    for (int row = 0; row < m.rowCount(); row += 7) {
        ASSERT_TRUE(m.setData(m.index(row, 0), Qt::Checked, Qt::CheckStateRole));
        marked.insert(*m.IdAt(row));
    }
    EXPECT_EQ(m.MarkedCount(), marked.size());
    // Each order, scrolled down past the cache bound: the check boxes are
    // the marks, whatever page a row comes back on.
    for (auto [column, order] : {std::pair{1, Qt::AscendingOrder}, std::pair{2, Qt::DescendingOrder},
                                 std::pair{0, Qt::AscendingOrder}}) {
        m.sort(column, order);
        m.CountRowsLater();
        ASSERT_TRUE(waitCounted(m));
        // After a header click the pages are read by the keys of the sort.
        QElapsedTimer wait;
        wait.start();
        while (column > 0 && !m.OrderKeysHeld() && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(m.OrderKeysHeld(), column > 0);
        int checked = 0;
        for (int row = 0; row < m.rowCount(); ++row) {
            const bool on = m.data(m.index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
            ASSERT_EQ(on, marked.contains(*m.IdAt(row))) << "row " << row << " column " << column;
            checked += on;
        }
        EXPECT_EQ(checked, marked.size());
    }
    EXPECT_EQ(m.MarkedIds(), marked);

    // "Show marked": the condition joins the set; no key is written into it.
    ds.SqlFilter = m.MarkedCondition(ds.SqlMainID);
    EXPECT_LT(ds.SqlFilter.size(), 120);
    m.Open();
    m.CountRowsLater();
    ASSERT_TRUE(waitCounted(m));   // counted by the other session: it sees the set
    EXPECT_EQ(m.rowCount(), marked.size());
    for (int row = 0; row < m.rowCount(); ++row)
        EXPECT_TRUE(marked.contains(*m.IdAt(row)));
}

TEST_P(BrowseModelTest, MarkingAllOfAFilteredListMarksExactlyItsRows)
{
    TQXADODataSet ds;
    list(ds);
    ds.SqlFilter = QStringLiteral("g.amount < :do");
    ds.Parameters.insert(QStringLiteral("do"), 100);
    BrowseModel m(ds, nullptr, 50, 4);
    m.SetMarking(true);
    m.Open();
    const qint64 outside = 50001;   // marked before, not in the list
    insert(outside, QStringLiteral("poza"), 400);
    m.SetMarkedIds({outside});
    const std::vector<qint64> rows = expectedOrder(1, false, QStringLiteral("amount < 100"));
    const QSet<qint64> filtered(rows.begin(), rows.end());
    ASSERT_GT(filtered.size(), 100);

    struct Case {
        int mode;
        QSet<qint64> before, after;
    };
    QSet<qint64> some;
    for (size_t i = 0; i < rows.size(); i += 3)
        some.insert(rows[i]);
    const Case cases[] = {
        {1, {outside}, filtered},                    // "Zaznacz wszystkie": the list's rows only
        {3, some + QSet<qint64>{outside}, filtered - some},   // inverted within the list
        {2, filtered, {}},                           // none
    };
    for (const Case& c : cases) {
        m.SetMarkedIds(c.before);
        m.SelectRecords(c.mode);
        EXPECT_EQ(m.MarkedIds(), c.after) << c.mode;
        EXPECT_EQ(m.MarkedCount(), c.after.size()) << c.mode;
        for (int row = 0; row < std::min(m.rowCount(), 120); ++row)
            EXPECT_EQ(m.IsMarked(*m.IdAt(row)), c.after.contains(*m.IdAt(row))) << c.mode << " row " << row;
    }

    // Two lists keep sets of their own; a list's set goes with it.
    {
        TQXADODataSet other;
        list(other);
        BrowseModel n(other);
        n.SetMarking(true);
        n.Open();
        n.SelectRecords(1);
        EXPECT_EQ(n.MarkedCount(), kRows + 1);
        EXPECT_TRUE(m.MarkedIds().isEmpty());
    }
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_ZAZNACZONE_WIERSZE")).value(0).toLongLong(), 0);
}

TEST_P(BrowseModelTest, ADateKeptAsTextShowsAsThatTextReadAsADate)
{
    // SQLite keeps dates as text; a real day's text is shown as it stands,
    // anything else as the text read as a date and written out.
    const QStringList texts{QStringLiteral("2019-01-28"), QStringLiteral("2024-02-29"), QStringLiteral("2023-02-29"),
                            QStringLiteral("2019-13-01"), QStringLiteral("2019-00-10"), QStringLiteral("2019-1-28"),
                            QStringLiteral("2019-01-28 10:00:00"), QStringLiteral("2019/01/28"),
                            QStringLiteral("abcd-ef-gh"), QStringLiteral("0000-01-01"), QString()};
    QStringList arms;
    for (int i = 0; i < texts.size(); ++i)
        arms << QStringLiteral("select %1 as id, '%2' as d").arg(i + 1).arg(texts.at(i));
    TQXADODataSet ds;
    ds.SqlSource = arms.join(QStringLiteral(" union all "));
    ds.SqlMainID = QStringLiteral("id");
    ds.SqlOrder = QStringLiteral("id");
    BrowseModel m(ds);
    m.SetKind(QStringLiteral("d"), BrowseModel::Kind::Date);
    m.Open();
    ASSERT_EQ(m.rowCount(), texts.size());
    const int d = m.ColumnIndex(QStringLiteral("d"));
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(m.data(m.index(i, d)).toString(), FormatujDate(QVariant(texts.at(i)).toDate()))
            << texts.at(i).toStdString();
    EXPECT_EQ(m.data(m.index(0, d)).toString(), QStringLiteral("2019-01-28"));
    EXPECT_EQ(m.data(m.index(1, d)).toString(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(m.data(m.index(2, d)).toString(), QString());
}

// A window that shows a few columns of many has its pages read those only:
// a column it hides is read, by the row's key, when a caller asks for it.
// The hidden "boom" fails to compute for one row, so a page that read it
// would fail; the hidden "twice" is checked against the table.
TEST_P(BrowseModelTest, PagesReadTheShownColumnsAndAHiddenOneIsReadForItsRow)
{
    const std::vector<qint64> byName = expectedOrder(1, false);
    const qint64 failing = byName[37];
    const QString boom = GetParam() == qx::db::Engine::SQLite
                             ? QStringLiteral("abs(g.id - %1 - 9223372036854775807 - 1)").arg(failing)
                             : QStringLiteral("1 / (g.id - %1)").arg(failing);
    TQXADODataSet ds;
    ds.SqlSource = QStringLiteral("select g.id, g.name, g.amount * 2 as twice, case when g.id = %1 then %2 end as boom "
                                  "from grid_rows g")
                       .arg(failing)
                       .arg(boom);
    ds.SqlMainID = QStringLiteral("g.id");
    ds.SqlOrder = QStringLiteral("g.name");
    const QList<BrowseModel::ShownColumn> shown{{QStringLiteral("name"), QStringLiteral("Nazwa"), BrowseModel::Kind::Text, {}, 0}};
    const auto twiceOf = [this](qint64 id) {
        auto r = edit().exec(QStringLiteral("select amount * 2 from grid_rows where id = ?"),
                             qx::db::Params(QVariantList{id}));
        return r.value(0);
    };
    {
        // Read whole, the failing row's page fails.
        BrowseModel whole(ds, nullptr, 10, 4);
        EXPECT_THROW(
            {
                whole.Open();
                whole.CountRows();
                for (int row = 0; row < 50; ++row)
                    whole.IdAt(row);
            },
            qx::db::DbError);
    }
    BrowseModel m(ds, nullptr, 10, 4);
    m.Describe(shown);
    m.ReadShownOnly(shown);
    m.Open();
    m.CountRows();
    const int name = m.ColumnIndex(QStringLiteral("name"));
    const int twice = m.ColumnIndex(QStringLiteral("twice"));
    ASSERT_EQ(m.rowCount(), kRows);
    for (int row = 0; row < 120; ++row) {
        ASSERT_EQ(m.IdAt(row), byName[size_t(row)]) << row;
        const QVariant expected = edit().exec(QStringLiteral("select name from grid_rows where id = ?"),
                                              qx::db::Params(QVariantList{byName[size_t(row)]})).value(0);
        EXPECT_EQ(m.data(m.index(row, name)).toString(), expected.toString()) << row;
    }
    // Asked for, a hidden column is the row's own, and read once for it.
    StatementCount statements;
    for (const int row : {0, 5, 36, 38, 99}) {
        const qint64 id = byName[size_t(row)];
        const QVariant expected = twiceOf(id);
        m.IdAt(row);   // its page held
        statements.take();
        EXPECT_EQ(m.RowValues(row).value(twice), expected) << row;
        EXPECT_EQ(m.data(m.index(row, twice), BrowseModel::ValueRole), expected) << row;
        EXPECT_EQ(m.data(m.index(row, twice)).toString(), expected.isNull() ? QString() : expected.toString()) << row;
        EXPECT_EQ(statements.take(), 1) << row;
        EXPECT_EQ(m.RowValues(row).value(name), m.data(m.index(row, name), BrowseModel::ValueRole)) << row;
    }
    EXPECT_THROW(m.RowValues(37), qx::db::DbError);
    // Sorted by a hidden column, the pages follow it.
    m.sort(twice);
    m.CountRows();
    const std::vector<qint64> byAmount = expectedOrder(2, false);
    for (int row = 0; row < 60; ++row)
        ASSERT_EQ(m.IdAt(row), byAmount[size_t(row)]) << row;
    // Read again, a hidden value changed since is read anew.
    const qint64 first = byAmount[0];
    const int was = m.RowValues(0).value(twice).toInt();
    edit().exec(QStringLiteral("update grid_rows set amount = -7 where id = ?"), qx::db::Params(QVariantList{first}));
    EXPECT_EQ(m.RowValues(0).value(twice).toInt(), was);   // as read until the list is read again
    const int row = m.RefreshOnId(first);
    ASSERT_GE(row, 0);
    EXPECT_EQ(m.RowValues(row).value(twice).toInt(), -14);
}

INSTANTIATE_TEST_SUITE_P(Engines, BrowseModelTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

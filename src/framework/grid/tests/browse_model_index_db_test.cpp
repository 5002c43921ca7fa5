// SPDX-License-Identifier: GPL-3.0-or-later
// A list ordered by a text its index serves case-blind: pages by keyset in
// the key's order from the first click, the locator one seek into it, and
// the count's arrival leaving the rows shown where they are.
#include "core/data/connection.h"
#include "framework/grid/browse_model.h"
#include "grid_test_fixture.h"
#include "support/list_plan.h"
#include <QPersistentModelIndex>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

class CaseBlindOrderTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        qx::grid::RegisterCaseBlindKey();
        // Spellings of one name, Polish letters among them, and the ties
        // they make, beside the fixture's "K000"-"K299" and NULLs.
        for (const auto& [id, name] : std::initializer_list<std::pair<qint64, const char*>>{
                 {20001, "Łódź Zachód"}, {20002, "łódź wschód"}, {20005, "ĄBEL"}, {20004, "ąbel"}, {20003, "Ąbel"},
                 {30005, "Zet"}, {30001, "ZET"}, {30003, "zet"}})
            insert(id, QString::fromUtf8(name), 1);
        edit().exec(GetParam() == qx::db::Engine::SQLite
                        ? QStringLiteral("create index grid_rows_key on grid_rows (RV_Lower(name))")
                        : QStringLiteral("create index grid_rows_key on grid_rows "
                                         "((coalesce(lower(name), '')) collate \"C\", id)"));
    }

    void list(TQXADODataSet& ds)
    {
        GridTest::list(ds, "g.id");
        ds.CaseBlindColumns = QStringList{QStringLiteral("name")};
    }

    // Every id in the order of the name's key (lower case, a NULL as ''),
    // ties by id, compared as both engines compare the key: code points.
    std::vector<qint64> keyOrder(bool descending)
    {
        std::vector<std::pair<QString, qint64>> rows;
        for (auto r = edit().exec(QStringLiteral("select id, name from grid_rows")); !r.eof(); r.next())
            rows.emplace_back(r.value(1).toString().toLower(), r.value(0).toLongLong());
        std::sort(rows.begin(), rows.end(), [descending](const auto& a, const auto& b) {
            if (a.first != b.first)
                return descending ? a.first > b.first : a.first < b.first;
            return a.second < b.second;
        });
        std::vector<qint64> ids;
        for (const auto& row : rows)
            ids.push_back(row.second);
        return ids;
    }

    qint64 firstNamed(const char* name)
    {
        auto r = edit().exec(QStringLiteral("select min(id) from grid_rows where name = :n"),
                             QVariantMap{{QStringLiteral("n"), QString::fromUtf8(name)}});
        return r.value(0).toLongLong();
    }

    // The ids of rows [row - 2, row + 3] as the model reads them.
    std::vector<qint64> around(BrowseModel& m, int row)
    {
        std::vector<qint64> ids;
        for (int i = std::max(0, row - 2); i <= row + 3 && i < m.rowCount(); ++i)
            ids.push_back(m.IdAt(i).value_or(-1));
        return ids;
    }
};

// The statements the data module's connections run, as run.
class Statements {
public:
    Statements()
    {
        StatementHooks().willExecute = [this](const QString& sql, const qx::db::Params& params) {
            taken_.emplace_back(sql, params.named);
            allPlannedForValues_ = allPlannedForValues_ && params.valuesChoosePlan;
        };
    }
    ~Statements() { StatementHooks().willExecute = nullptr; }
    std::vector<std::pair<QString, QVariantMap>> take() { return std::exchange(taken_, {}); }
    bool allPlannedForValues() const { return allPlannedForValues_; }

private:
    std::vector<std::pair<QString, QVariantMap>> taken_;
    bool allPlannedForValues_ = true;
};

TEST_P(CaseBlindOrderTest, AHeaderClickPagesByTheKeyAtOnceAndKeepsNoScanOfIt)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 10, 2);
    m.Open();
    const int name = m.ColumnIndex(QStringLiteral("name"));
    for (const bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "descending" : "ascending");
        const Qt::SortOrder order = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
        // Not sent to the background reader for the whole order's keys.
        EXPECT_FALSE(m.SortLater(name, order));
        m.sort(name, order);
        m.CountRowsLater();
        ASSERT_TRUE(waitCounted(m));
        const std::vector<qint64> expected = keyOrder(descending);
        ASSERT_EQ(m.rowCount(), int(expected.size()));
        Statements statements;
        for (int i = 0; i < m.rowCount(); ++i)
            ASSERT_EQ(m.IdAt(i).value_or(-1), expected[size_t(i)]) << "row " << i;
        EXPECT_FALSE(m.OrderKeysHeld());
        // On PostgreSQL every page is planned for its values: the one plan
        // kept for a page guesses a list's own range (a year) narrow and
        // sorts it instead of walking this index.
        if (GetParam() == qx::db::Engine::PostgreSQL)
            EXPECT_TRUE(statements.allPlannedForValues());
    }
}

TEST_P(CaseBlindOrderTest, TheFirstPageReadsTheKeysIndexWithoutASort)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds);
    m.Open();
    m.sort(m.ColumnIndex(QStringLiteral("name")));
    const QString text = FirstPagePlan(edit(), m);
    EXPECT_TRUE(text.contains(QLatin1String("grid_rows_key"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("TEMP B-TREE")) || text.contains(QLatin1String("Sort")))
        << qPrintable(text);
}

TEST_P(CaseBlindOrderTest, TheLocatorStandsOnTheFirstRowAtOrBeyondTheText)
{
    struct Case {
        const char* what;
        const char* text;
        bool descending;
        qint64 id;   // 0: the first row named `named`
        const char* named;
        bool matched;
    };
    const std::vector<qint64> up = keyOrder(false);
    const Case cases[] = {
        {"exact", "K150", false, 0, "K150", true},
        {"a prefix", "K15", false, 0, "K150", true},
        {"case aside", "k15", false, 0, "K150", true},
        {"a Polish small letter", "ł", false, 20002, nullptr, true},
        {"its capital", "Ł", false, 20002, nullptr, true},
        {"capitals with Polish letters", "ŁÓDŹ Z", false, 20001, nullptr, true},
        {"ties of one name by key", "ĄBEL", false, 20003, nullptr, true},
        {"ties of ASCII spellings", "zet", false, 30001, nullptr, true},
        {"nothing starts with it: the next one", "K2999", false, 30001, nullptr, false},
        {"past the last row: the last one", "żż", false, up.back(), nullptr, false},
        {"an empty text: the first row", "", false, up.front(), nullptr, false},
        {"descending, a prefix", "K15", true, 0, "K159", true},
        {"descending, ties still by key", "ąb", true, 20003, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TQXADODataSet ds;
        list(ds);
        BrowseModel m(ds, nullptr, 10, 2);
        m.Open();
        m.sort(m.ColumnIndex(QStringLiteral("name")), c.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        const QString text = QString::fromUtf8(c.text);
        // Located here and now, not by the background reader.
        EXPECT_FALSE(m.MoveToTextLater(text));
        const int row = m.MoveToText(text);
        const qint64 expected = c.named ? firstNamed(c.named) : c.id;
        ASSERT_GE(row, 0);
        EXPECT_EQ(m.IdAt(row).value_or(-1), expected);
        EXPECT_EQ(m.TextMatched(), c.matched);
        // The rows around it follow the key's order, and so does its
        // number once counted.
        const std::vector<qint64> order = keyOrder(c.descending);
        const auto at = std::find(order.cbegin(), order.cend(), expected);
        ASSERT_NE(at, order.cend());
        const int position = int(at - order.cbegin());
        const std::vector<qint64> shown = around(m, row);
        const auto from = order.cbegin() + std::max(0, position - 2);
        EXPECT_EQ(shown, std::vector<qint64>(from, from + qsizetype(shown.size())));
        const QPersistentModelIndex index(m.index(row, 0));
        m.CountRowsLater();
        ASSERT_TRUE(waitCounted(m));
        EXPECT_EQ(index.row(), position);
    }
}

TEST_P(CaseBlindOrderTest, TheCountsArrivalKeepsTheRowsShown)
{
    TQXADODataSet ds;
    list(ds);
    BrowseModel m(ds, nullptr, 10, 4);
    m.Open();
    m.sort(m.ColumnIndex(QStringLiteral("name")));
    const std::vector<qint64> order = keyOrder(false);
    const qint64 id = order[order.size() * 2 / 3];
    const int row = m.MoveToId(id);
    ASSERT_GE(row, 0);
    ASSERT_FALSE(m.RowsCounted());   // numbered provisionally
    const std::vector<qint64> before = around(m, row);
    const int held = m.CachedRowCount();
    const QPersistentModelIndex index(m.index(row, 0));
    m.CountRowsLater();
    ASSERT_TRUE(waitCounted(m));
    EXPECT_EQ(index.row(), int(order.size() * 2 / 3));
    EXPECT_EQ(m.CachedRowCount(), held);   // moved to their numbers, none read again
    EXPECT_EQ(around(m, index.row()), before);
    EXPECT_FALSE(m.OrderKeysHeld());
}

// Upwards from a row, towards the NULLs SQLite puts at the top, beside a
// list filter that bounds the order's column widely first (as a year bounds
// the book's date): each read's index range starts at the row, not at the
// filter's end. An "is null or" on the row's bound made SQLite walk from
// the filter's end down to the row (the locator's page in the book's date
// order, 150 ms and more on a year of 1,000,000 entries).
TEST_P(CaseBlindOrderTest, ReadsUpwardsFromARowSeekTheIndexAtTheRow)
{
    if (GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "a choice of SQLite's planner";
    TQXADODataSet ds;
    GridTest::list(ds, "g.name");
    ds.SqlFilter = QStringLiteral("g.name >= :od and g.name <= :do");
    ds.Parameters.insert(QStringLiteral("od"), QStringLiteral("A"));
    ds.Parameters.insert(QStringLiteral("do"), QStringLiteral("Z"));
    BrowseModel m(ds, nullptr, 10, 4);
    m.Open();
    const std::vector<qint64> order = expectedOrder(1, false, QStringLiteral("name >= 'A' and name <= 'Z'"));
    // Where each upward read's index range starts: the value last loaded
    // before the index's first seek.
    auto seekStarts = [this](const std::vector<std::pair<QString, QVariantMap>>& statements) {
        QStringList starts;
        for (const auto& [sql, params] : statements) {
            QSqlQuery q(edit().qt());
            EXPECT_TRUE(q.prepare(QStringLiteral("explain ") + sql));
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                q.bindValue(u':' + it.key(), it.value());
            EXPECT_TRUE(q.exec());
            QString start;
            while (q.next()) {
                const QString op = q.value(QStringLiteral("opcode")).toString();
                if (op == QLatin1String("Variable"))
                    start = q.value(QStringLiteral("p4")).toString();
                else if (op.startsWith(QLatin1String("Seek")))
                    break;
            }
            starts << start;
        }
        return starts;
    };
    const int row = m.MoveToId(order[order.size() / 2]);
    ASSERT_GE(row, 20);
    ASSERT_FALSE(m.RowsCounted());
    {
        SCOPED_TRACE("between the top and the row, numbered provisionally");
        Statements statements;
        EXPECT_EQ(m.IdAt(row - 1), order[order.size() / 2 - 1]);
        const QStringList starts = seekStarts(statements.take());
        ASSERT_FALSE(starts.isEmpty());
        for (const QString& start : starts)
            EXPECT_TRUE(start.startsWith(QLatin1String(":qx_k"))) << qPrintable(start);
    }
    m.CountRows();
    {
        SCOPED_TRACE("counted: the rows above the first one held");
        const int at = int(order.size() / 2) - 11;   // the rows from n/2 - 10 on are held
        Statements statements;
        EXPECT_EQ(m.IdAt(at), order[size_t(at)]);
        const QStringList starts = seekStarts(statements.take());
        ASSERT_FALSE(starts.isEmpty());
        for (const QString& start : starts)
            EXPECT_TRUE(start.startsWith(QLatin1String(":qx_k"))) << qPrintable(start);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseBlindOrderTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

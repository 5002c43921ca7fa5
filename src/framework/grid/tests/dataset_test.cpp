// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/grid/dataset.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Checks how a dataset builds its SQL text from separate parts and how later parts and filter
// values replace earlier ones. The table-driven test copies the parts of a Case into a dataset and
// compares the composed text with full, where GetSQL gets true, and base, where it gets false. The
// remaining tests set up a dataset by hand, then follow its parts and named parameters through
// TakeOver and successive UstawFiltr calls, where each step relies on the state left by the one
// before.
struct Case {
    const char* name;
    qx::TSqlParts parts;
    const char* full;
    const char* base;
};

// All seven arguments have the same type, so a swapped pair still compiles; keep to the order
// source, main join, join, main filter, main ID, filter, order.
qx::TSqlParts parts(const char* source, const char* mainJoin, const char* join, const char* mainFilter,
                    const char* mainId, const char* filter, const char* order)
{
    qx::TSqlParts p;
    p.SqlSource = QString::fromUtf8(source);
    p.SqlMainJoin = QString::fromUtf8(mainJoin);
    p.SqlJoin = QString::fromUtf8(join);
    p.SqlMainFilter = QString::fromUtf8(mainFilter);
    p.SqlMainID = QString::fromUtf8(mainId);
    p.SqlFilter = QString::fromUtf8(filter);
    p.SqlOrder = QString::fromUtf8(order);
    return p;
}

// The base text keeps only the source, main join and main filter. Each filter gets its own
// brackets, so an "or" inside one, as in "t.TYP = 2 or t.TYP = 3", can't loosen the "and" between
// them.
const Case kCases[] = {
    {"source only", parts("select k.ID, k.NAZWA from RV_KONTRAHENT k", "", "", "", "k.ID", "", ""),
     "select k.ID, k.NAZWA from RV_KONTRAHENT k", "select k.ID, k.NAZWA from RV_KONTRAHENT k"},
    {"every part",
     parts("select k.ID from K k", "join M m on m.ID = k.ID_M", "left join T t on t.ID = k.ID_T",
           "k.ID_FIRMY = 5", "k.ID", "t.TYP = 2 or t.TYP = 3", "k.NAZWA desc"),
     "select k.ID from K k join M m on m.ID = k.ID_M left join T t on t.ID = k.ID_T "
     "where (k.ID_FIRMY = 5) and (t.TYP = 2 or t.TYP = 3) order by k.NAZWA desc",
     "select k.ID from K k join M m on m.ID = k.ID_M where (k.ID_FIRMY = 5)"},
    {"filter without main filter", parts("select * from K", "", "", "", "", "ID in (0,5,7)", "ID"),
     "select * from K where (ID in (0,5,7)) order by ID", "select * from K"},
    {"blank parts count as empty", parts("  select * from K  ", " ", "", "  ", "", "\t", " "),
     "select * from K", "select * from K"},
    {"main filter only, or inside stays bracketed", parts("select * from K", "", "", "A = 1 or B = 2", "", "", ""),
     "select * from K where (A = 1 or B = 2)", "select * from K where (A = 1 or B = 2)"},
};

class Composition : public ::testing::TestWithParam<Case> {};

TEST_P(Composition, GetSqlComposesTheParts)
{
    qx::TQXADODataSet ds;
    // The cast assigns just the TSqlParts portion and leaves the rest of the dataset as
    // constructed.
    static_cast<qx::TSqlParts&>(ds) = GetParam().parts;
    EXPECT_EQ(ds.GetSQL(true).toStdString(), GetParam().full);
    EXPECT_EQ(ds.GetSQL(false).toStdString(), GetParam().base);
    QString withoutOrder = ds.GetSQL(true);
    // Cuts at the first " order by ", so a case with an ordered subquery would be cut too early.
    // Without an order indexOf gives -1 and the text stays whole.
    const int at = withoutOrder.indexOf(QStringLiteral(" order by "));
    if (at >= 0)
        withoutOrder.truncate(at);
    EXPECT_EQ(ds.SelectWithoutOrder(), withoutOrder);
}

INSTANTIATE_TEST_SUITE_P(Parts, Composition, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique: "source only" becomes "source_only", so names
                             // differing just in punctuation would clash.
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

TEST(NextListParts, TakeOverTakesNonEmptyPartsAndEmptiesThem)
{
    qx::TQXADODataSet ds;
    ds.SqlSource = QStringLiteral("select * from A");
    ds.SqlOrder = QStringLiteral("NAZWA");
    qx::TSqlParts next;
    next.SqlSource = QStringLiteral("select * from B");
    next.SqlFilter = QStringLiteral("X = 1");
    ds.TakeOver(next);
    EXPECT_EQ(ds.SqlSource, QStringLiteral("select * from B"));
    EXPECT_EQ(ds.SqlFilter, QStringLiteral("X = 1"));
    EXPECT_EQ(ds.SqlOrder, QStringLiteral("NAZWA"));   // empty in next: kept
    EXPECT_TRUE(next.SqlSource.isEmpty());
    EXPECT_TRUE(next.SqlFilter.isEmpty());
}

// A new filter's values replace those of the filter before; the window's own
// stay, and a filter value named like one of them is refused.
TEST(FilterValues, ANewFilterReplacesTheValuesOfTheOldAndKeepsTheWindows)
{
    qx::TQXADODataSet ds;
    ds.Parameters = {{QStringLiteral("firma"), 7}};
    ds.UstawFiltr(QStringLiteral("a = :wx1_1 and b = :wx2_1"), QStringLiteral("join k"),
                  {{QStringLiteral("wx1_1"), 1}, {QStringLiteral("wx2_1"), QStringLiteral("O'Brien")}});
    EXPECT_EQ(ds.SqlFilter, QStringLiteral("a = :wx1_1 and b = :wx2_1"));
    EXPECT_EQ(ds.SqlJoin, QStringLiteral("join k"));
    EXPECT_EQ(ds.Params().named, (QVariantMap{{QStringLiteral("firma"), 7},
                                              {QStringLiteral("wx1_1"), 1},
                                              {QStringLiteral("wx2_1"), QStringLiteral("O'Brien")}}));
    // wx1_1 may be reused because it came from the previous filter: it goes from 1 to 2, while
    // wx2_1 disappears.
    ds.UstawFiltr(QStringLiteral("a = :wx1_1"), {}, {{QStringLiteral("wx1_1"), 2}});
    EXPECT_EQ(ds.Parameters, (QVariantMap{{QStringLiteral("firma"), 7}, {QStringLiteral("wx1_1"), 2}}));
    EXPECT_THROW(ds.UstawFiltr(QStringLiteral("f = :firma"), {}, {{QStringLiteral("firma"), 8}}), std::logic_error);
    // The refused call must leave the window's 7 in place, not 8.
    EXPECT_EQ(ds.Parameters.value(QStringLiteral("firma")), QVariant(7));
    // An empty filter drops wx1_1 as well, leaving firma alone.
    ds.UstawFiltr({}, {}, {});
    EXPECT_EQ(ds.Parameters, (QVariantMap{{QStringLiteral("firma"), 7}}));
    EXPECT_TRUE(ds.SqlFilter.isEmpty());
}

} // namespace

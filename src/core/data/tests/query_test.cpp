// SPDX-License-Identifier: GPL-3.0-or-later
// The query object on both engines.
#include "core/data/query.h"
#include "core/data/scoped.h"
#include "core/messages/recording_presenter.h"
#include "data_test_fixture.h"
#include "platform/db/error.h"

namespace {

using qx::Tex;

class Query : public qx::test::DataModuleTest {};

TEST_P(Query, SyntaxErrorReadsAsEmptyAndShowsNothing)
{
    qx::RecordingPresenter presenter;
    {
        Tex q(QStringLiteral("selec id form qxt_rows"), -1);
        EXPECT_TRUE(q.Eof());
        EXPECT_FALSE(q.ColumnToList().has_value());
    }
    {
        Tex q(QStringLiteral("select id from qxt_missing_table"), 600);
        EXPECT_TRUE(q.Eof());
    }
    EXPECT_TRUE(presenter.messages().isEmpty());
    EXPECT_FALSE(dm->DRes.Active());
    EXPECT_EQ(dm->DRes.CommandTimeout, 30);
    // The failed reads left nothing behind: the next one works.
    Tex q(QStringLiteral("select count(*) from qxt_rows"));
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Field(0).AsInteger(), 3);
}

TEST_P(Query, FailedReadInsideATransactionLeavesItUsable)
{
    qx::db::Transaction t(edit());
    exec("insert into qxt_rows (id, name) values (4, 'cztery')");
    { Tex bad(QStringLiteral("select nope from qxt_rows"), -1); EXPECT_TRUE(bad.Eof()); }
    Tex q(QStringLiteral("select name from qxt_rows where id = 4"), -1);
    ASSERT_FALSE(q.Eof());   // the edit's own uncommitted row is seen
    EXPECT_EQ(q.Field(0).AsString(), QStringLiteral("cztery"));
}

TEST_P(Query, NestedTexReadsIntoADataSetOfItsOwn)
{
    Tex outer(QStringLiteral("select id from qxt_rows order by id"));
    EXPECT_EQ(outer.DataSet, &dm->DRes);
    EXPECT_FALSE(outer.OwnsDataSet);
    ASSERT_FALSE(outer.Eof());
    EXPECT_EQ(outer.Field(0).AsInteger(), 1);
    {
        Tex inner(QStringLiteral("select name from qxt_rows order by id desc"));
        EXPECT_TRUE(inner.OwnsDataSet);
        EXPECT_NE(inner.DataSet, &dm->DRes);
        EXPECT_EQ(inner.ColumnToList(),
                  QStringList({QStringLiteral("trzy"), QStringLiteral("  dwa  "), QStringLiteral("jeden")}));
    }
    outer.Next();
    ASSERT_FALSE(outer.Eof());
    EXPECT_EQ(outer.Field(0).AsInteger(), 2);
    outer.Next();
    EXPECT_EQ(outer.GetField(0).AsInteger(), 3);
    outer.Next();
    EXPECT_TRUE(outer.Eof());
}

TEST_P(Query, TimeoutOfTheSharedDataSetIsPutBack)
{
    dm->DRes.CommandTimeout = 30;
    {
        Tex q(QStringLiteral("select 1"), 600);
        EXPECT_EQ(q.SavedTimeout, 30);
        EXPECT_EQ(dm->DRes.CommandTimeout, 600);
    }
    EXPECT_EQ(dm->DRes.CommandTimeout, 30);
    {
        Tex q(QStringLiteral("select 1"), -1);
        EXPECT_EQ(q.SavedTimeout, -1);
        EXPECT_EQ(dm->DRes.CommandTimeout, 30);
    }
    EXPECT_EQ(dm->DRes.CommandTimeout, 30);
    // An inner reader's timeout is its own dataset's, the shared one keeps its value.
    Tex outer(QStringLiteral("select 1"));
    {
        Tex inner(QStringLiteral("select 2"), 5);
        EXPECT_EQ(inner.DataSet->CommandTimeout, 5);
    }
    EXPECT_EQ(dm->DRes.CommandTimeout, 30);
}

TEST_P(Query, ConstructorsOtherThanTheReaderPassErrorsOn)
{
    qx::RecordingPresenter presenter;
    dm->EC.CommandText = QStringLiteral("selec 1");
    EXPECT_THROW(Tex(), qx::db::DbError);
    EXPECT_THROW(Tex(dm->EditCommand, QStringLiteral("selec 1")), qx::db::DbError);
    EXPECT_THROW(Tex(dm->EditConnection, QStringLiteral("selec 1"), 10), qx::db::DbError);
    qx::TCommand command(&dm->EditConnection);
    command.CommandText = QStringLiteral("select * from qxt_missing_table");
    EXPECT_THROW(Tex{command}, qx::db::DbError);
    EXPECT_TRUE(presenter.messages().isEmpty());
    EXPECT_FALSE(dm->DRes.Active());
}

TEST_P(Query, PreparedCommandWithParameters)
{
    dm->EC.CommandText = QStringLiteral("select name, amount from qxt_rows where id = :id");
    dm->EC.AddParameter(QStringLiteral("id"), 3);
    Tex q;
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("trzy"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("amount")).AsLargeInt(), 300);
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TEST_P(Query, OwnConnectionReaderAndWrappedDataSet)
{
    {
        Tex q(dm->BrowseConnection, QStringLiteral("select id from qxt_rows order by id"), 20);
        EXPECT_TRUE(q.OwnsDataSet);
        EXPECT_EQ(q.DataSet->CommandTimeout, 20);
        EXPECT_EQ(q.ColumnToList(), QStringList({"1", "2", "3"}));
    }
    auto* ds = new qx::TDataSet;
    qx::TCommand command(&dm->EditConnection);
    command.CommandText = QStringLiteral("select name from qxt_rows where id = 1");
    Tex wrapped(ds, &command, true);
    EXPECT_TRUE(wrapped.OwnsDataSet);
    ASSERT_FALSE(wrapped.Eof());
    EXPECT_EQ(wrapped.Field(0).AsString(), QStringLiteral("jeden"));
}

TEST_P(Query, ColumnToListFromTheCurrentRow)
{
    Tex q(QStringLiteral("select name from qxt_rows order by id"));
    q.Next();
    EXPECT_EQ(q.ColumnToList(), QStringList({QStringLiteral("  dwa  "), QStringLiteral("trzy")}));
    EXPECT_TRUE(q.Eof());
    EXPECT_FALSE(q.ColumnToList().has_value());
}

TEST_P(Query, WaitCursorIsResetAlsoWhenAConstructorFails)
{
    int depth = 0, shown = 0;
    qx::TWaitCursor::SetHooks({[&] { ++depth; ++shown; }, [&] { --depth; }});
    dm->EC.CommandText = QStringLiteral("selec 1");
    EXPECT_THROW(Tex(), qx::db::DbError);
    {
        Tex q(QStringLiteral("select 1"));
        EXPECT_EQ(depth, 0);   // shown while it works, not while it is read
    }
    qx::TWaitCursor::SetHooks({});
    EXPECT_EQ(depth, 0);
    EXPECT_GE(shown, 3);
}

TEST_P(Query, SelectFieldOfNeedsExactlyOneRow)
{
    // The type is keyed by year, so two rows can match one key.
    dodajTyp(TypStawekRoku);
    exec("insert into qxt_stawki (id, rok, stawka) values (1, 2023, '12%')");
    exec("insert into qxt_stawki (id, rok, stawka) values (2, 2024, '12%')");
    exec("insert into qxt_stawki (id, rok, stawka) values (3, 2024, '32%')");

    EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("stawka"), TypStawekRoku, 2023), QStringLiteral("12%"));
    EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("stawka"), TypStawekRoku, 2024, true), QString());
    EXPECT_FALSE(qx::SelectFieldOf(QStringLiteral("stawka"), TypStawekRoku, 2024, false).isEmpty());
    EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("stawka"), TypStawekRoku, 2023, false), QString());
    EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("stawka"), TypStawekRoku, 1999), QString());
    EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("stawka"), 7777, 1), QString());
    EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("brak_kolumny"), TypStawekRoku, 2023), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, Query, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace

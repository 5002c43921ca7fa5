// SPDX-License-Identifier: GPL-3.0-or-later
// SQLite queries are stepped on the handle itself: their values and column
// names are the ones the Qt driver gives for the same statement, and a
// statement kept for its next run starts again from its first row.
#include "support/test_database.h"
#include "error_of.h"
#include <QSqlQuery>
#include <QSqlRecord>

using namespace qx::db;

namespace {

class SqliteCursorTest : public qx::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Connection& c = edit();
        c.exec(QStringLiteral("CREATE TABLE T_K (ID INTEGER PRIMARY KEY, N TEXT, K NUMERIC, R REAL, B BLOB, D DATE)"));
        const QByteArray bytes("a\0b\xff", 4);
        c.exec(QStringLiteral("INSERT INTO T_K VALUES (?, ?, ?, ?, ?, ?)"),
               Params(QVariantList{1, QStringLiteral("Łódź żółć"), 12.5, 0.1, bytes, QDate(2024, 2, 29)}));
        c.exec(QStringLiteral("INSERT INTO T_K VALUES (?, ?, ?, ?, ?, ?)"),
               Params(QVariantList{2, QVariant(), 7, QVariant(), QByteArray(""), QVariant()}));
        c.exec(QStringLiteral("INSERT INTO T_K VALUES (3, '', 9000000000, -2.5, NULL, '2023-12-31')"));
    }
};

} // namespace

TEST_P(SqliteCursorTest, ValuesAndNamesAreTheDriversOwn)
{
    const QStringList queries = {
        QStringLiteral("SELECT * FROM T_K ORDER BY ID"),
        QStringLiteral("SELECT t.ID, t.\"N\", K AS \"a.b\", R + 1, NULL, 1 + 1, COALESCE(N, 'z'), length(B) "
                       "FROM T_K t ORDER BY ID"),
        QStringLiteral("WITH x(v) AS (SELECT N FROM T_K) SELECT v, typeof(v) FROM x"),
        QStringLiteral("SELECT ID FROM T_K WHERE 1 = 0"),
    };
    Connection& c = db().connection(LogicalConnection::Browse);
    for (const QString& sql : queries) {
        QSqlQuery q(c.qt());
        q.setForwardOnly(true);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        Result r = c.exec(sql);
        ASSERT_EQ(r.columnCount(), q.record().count()) << sql.toStdString();
        for (int i = 0; i < r.columnCount(); ++i)
            EXPECT_EQ(r.columnName(i), q.record().fieldName(i)) << sql.toStdString();
        int row = 0;
        for (; q.next(); r.next(), ++row) {
            ASSERT_FALSE(r.eof()) << sql.toStdString() << " row " << row;
            for (int i = 0; i < r.columnCount(); ++i) {
                const QVariant mine = r.value(i);
                const QVariant theirs = q.value(i);
                const std::string at = sql.toStdString() + " row " + std::to_string(row) + " column " + std::to_string(i);
                EXPECT_EQ(mine.metaType(), theirs.metaType()) << at;
                EXPECT_EQ(mine.isNull(), theirs.isNull()) << at;
                EXPECT_EQ(mine, theirs) << at;
            }
        }
        EXPECT_TRUE(r.eof()) << sql.toStdString();
        EXPECT_FALSE(r.value(0).isValid()) << sql.toStdString();
    }
}

TEST_P(SqliteCursorTest, AKeptStatementStartsAgainAndTwoOfOneTextReadApart)
{
    Connection& c = db().connection(LogicalConnection::Browse);
    const QString sql = QStringLiteral("SELECT ID FROM T_K WHERE ID >= ? ORDER BY ID");
    {
        Result partial = c.exec(sql, Params(QVariantList{1}));
        ASSERT_FALSE(partial.eof());
        EXPECT_EQ(partial.value(0).toInt(), 1);
        // The same text while the first is open: a statement of its own.
        Result second = c.exec(sql, Params(QVariantList{2}));
        EXPECT_EQ(second.value(0).toInt(), 2);
        partial.next();
        EXPECT_EQ(partial.value(0).toInt(), 2);
        second.next();
        EXPECT_EQ(second.value(0).toInt(), 3);
    }
    // Given back half read: the next run reads from its first row, its new value bound.
    QList<int> ids;
    for (Result r = c.exec(sql, Params(QVariantList{2})); !r.eof(); r.next())
        ids << r.value(0).toInt();
    EXPECT_EQ(ids, (QList<int>{2, 3}));
}

TEST_P(SqliteCursorTest, AFailingRowIsTheLayersErrorAndTheNextRunReadsAgain)
{
    Connection& c = edit();
    // abs() of the smallest integer fails as the third row is stepped.
    const QString sql = QStringLiteral("SELECT ID, abs(CASE WHEN ID = 3 THEN -9223372036854775807 - 1 ELSE ID END) "
                                       "FROM T_K ORDER BY ID");
    Result r = c.exec(sql);
    EXPECT_EQ(r.value(1).toInt(), 1);
    r.next();
    EXPECT_EQ(r.value(1).toInt(), 2);
    const DbError e = qx::db::test::errorOf([&] { r.next(); });
    EXPECT_TRUE(e.message().contains(QStringLiteral("overflow"))) << e.message().toStdString();
    EXPECT_TRUE(r.eof());
    Result again = c.exec(QStringLiteral("SELECT COUNT(*) FROM T_K"));
    EXPECT_EQ(again.value(0).toInt(), 3);
    // The connection still writes: no statement was left stepping.
    c.begin();
    c.exec(QStringLiteral("DELETE FROM T_K WHERE ID = 3"));
    c.commit();
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_K")).value(0).toInt(), 2);
}

TEST_P(SqliteCursorTest, AStatementThatWritesRunsOnce)
{
    Connection& c = edit();
    Result w = c.exec(QStringLiteral("WITH x(v) AS (SELECT MAX(ID) + 1 FROM T_K) INSERT INTO T_K (ID, N) SELECT v, 'w' FROM x"));
    EXPECT_EQ(w.rowsAffected(), 1);
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_K WHERE N = 'w'")).value(0).toInt(), 1);
    const DbError e = qx::db::test::errorOf(
        [&] { c.exec(QStringLiteral("WITH x(v) AS (SELECT 1) INSERT INTO T_K (ID) SELECT v FROM x")); });
    EXPECT_EQ(e.kind(), ErrorKind::DuplicateKey);
}

INSTANTIATE_TEST_SUITE_P(Db, SqliteCursorTest, ::testing::Values(Engine::SQLite), qx::test::engineName);

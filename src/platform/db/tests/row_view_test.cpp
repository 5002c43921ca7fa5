// SPDX-License-Identifier: GPL-3.0-or-later
// Rows stepped in place (Connection::forEachRow) read what exec() reads,
// bind what exec() binds, and fail as exec() fails, on both engines.
#include "platform/db/procedures.h"
#include "support/test_database.h"
#include "error_of.h"
#include <optional>
#include <stdexcept>

using namespace qx::db;

namespace {

class RowViewTest : public qx::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        edit().exec(QStringLiteral("CREATE TABLE T_WIDOK (ID INTEGER PRIMARY KEY, B BIGINT, T VARCHAR(40), D DATE)"));
        const QVariantList rows[] = {
            {1, qlonglong(9000000000), QStringLiteral("zażółć gęślą jaźń"), QDate(2024, 2, 29)},
            {2, QVariant(), QVariant(), QVariant()},
            {3, qlonglong(-5), QStringLiteral("O'Brien; -- :x ?"), QDate(1999, 12, 31)},
            {4, qlonglong(0), QString(""), QDate(2100, 1, 1)},
        };
        for (const QVariantList& row : rows)
            edit().exec(QStringLiteral("INSERT INTO T_WIDOK (ID, B, T, D) VALUES (?, ?, ?, ?)"), Params(row));
    }
};

struct Seen {
    qint64 id = 0;
    bool bNull = false;
    qint64 b = 0;
    bool tNull = false;
    QString t;
    QDate d;
};

} // namespace

TEST_P(RowViewTest, RowsReadInPlaceAreTheRowsExecReads)
{
    const QString sql = QStringLiteral("SELECT ID, B, T, D FROM T_WIDOK WHERE ID >= :od AND ID <= :do OR ID = :od ORDER BY ID");
    const Params params(QVariantMap{{QStringLiteral("od"), 1}, {QStringLiteral(":do"), 4}});
    std::vector<Seen> seen;
    edit().forEachRow(sql, params, [&](const RowView& r) {
        seen.push_back({r.integer(0), r.isNull(1), r.integer(1), r.isNull(2), r.text(2), r.date(3)});
        // Past the last column: NULL, never a crash.
        EXPECT_TRUE(r.isNull(4));
        EXPECT_EQ(r.integer(-1), 0);
    });
    std::vector<Seen> expected;
    for (Result r = edit().exec(sql, params); !r.eof(); r.next())
        expected.push_back({r.value(0).toLongLong(), r.value(1).isNull(), r.value(1).toLongLong(), r.value(2).isNull(),
                            r.value(2).toString(), r.value(3).toDate()});
    ASSERT_EQ(seen.size(), size_t(4));
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].id, expected[i].id) << i;
        EXPECT_EQ(seen[i].bNull, expected[i].bNull) << i;
        EXPECT_EQ(seen[i].b, expected[i].b) << i;
        EXPECT_EQ(seen[i].tNull, expected[i].tNull) << i;
        EXPECT_EQ(seen[i].t, expected[i].t) << i;
        EXPECT_EQ(seen[i].d, expected[i].d) << i;
    }
    EXPECT_EQ(seen[0].b, 9000000000);
    EXPECT_EQ(seen[0].t, QStringLiteral("zażółć gęślą jaźń"));
    EXPECT_EQ(seen[0].d, QDate(2024, 2, 29));
    EXPECT_TRUE(seen[1].bNull);
    EXPECT_FALSE(seen[1].d.isValid());
    EXPECT_FALSE(seen[3].bNull);
    EXPECT_EQ(seen[3].d, QDate(2100, 1, 1));
}

// Values are bound as exec() binds them: the rows they select are the same.
TEST_P(RowViewTest, ValuesSelectTheRowsExecSelects)
{
    struct Case {
        const char* condition;
        QVariantList values;
        std::optional<std::vector<qint64>> ids;   // none: only as exec() selects
    };
    const Case cases[] = {
        {"D = ?", {QVariant(QDate(2024, 2, 29))}, std::vector<qint64>{1}},
        {"D < ?", {QVariant(QDate(2024, 2, 29))}, std::vector<qint64>{3}},
        {"B = ?", {QVariant(qlonglong(9000000000))}, std::vector<qint64>{1}},
        {"B < ?", {QVariant(-4.5)}, std::vector<qint64>{3}},
        {"T = ?", {QVariant(QStringLiteral("O'Brien; -- :x ?"))}, std::vector<qint64>{3}},
        {"T = ?", {QVariant(QStringLiteral("zażółć gęślą jaźń"))}, std::vector<qint64>{1}},
        {"(? IS NULL) AND B IS NULL", {QVariant()}, std::vector<qint64>{2}},
        {"(? IS NULL) AND B IS NULL", {QVariant(QString())}, std::nullopt},   // a null text: as exec() binds it
        {"T IS NOT NULL AND ID > ? AND ID < ?", {QVariant(1), QVariant(4)}, std::vector<qint64>{3}},
        {"(CASE WHEN ? THEN 1 ELSE 0 END) = 1 AND ID = 4", {QVariant(true)}, std::vector<qint64>{4}},
    };
    for (const Case& c : cases) {
        const QString sql = QStringLiteral("SELECT ID FROM T_WIDOK WHERE ") + QLatin1String(c.condition) +
                            QStringLiteral(" ORDER BY ID");
        std::vector<qint64> viaExec;
        for (Result r = edit().exec(sql, Params(c.values)); !r.eof(); r.next())
            viaExec.push_back(r.value(0).toLongLong());
        std::vector<qint64> inPlace;
        edit().forEachRow(sql, Params(c.values), [&](const RowView& r) { inPlace.push_back(r.integer(0)); });
        EXPECT_EQ(inPlace, viaExec) << c.condition;
        if (c.ids)
            EXPECT_EQ(inPlace, *c.ids) << c.condition;
    }
}

TEST_P(RowViewTest, FailuresAreTheLayersErrors)
{
    auto none = [](const RowView&) {};
    const DbError missing = qx::db::test::errorOf([&] {
        edit().forEachRow(QStringLiteral("SELECT ID FROM T_WIDOK WHERE ID = :a OR ID = :b"),
                          Params(QVariantMap{{QStringLiteral("a"), 1}}), none);
    });
    EXPECT_EQ(missing.kind(), ErrorKind::Syntax);
    EXPECT_TRUE(missing.message().contains(QStringLiteral(":b"))) << missing.message().toStdString();
    EXPECT_EQ(qx::db::test::errorOf([&] { edit().forEachRow(QStringLiteral("SELECT ID FROM T_WIDOK WHERE ID = ?"), {}, none); }).kind(),
              ErrorKind::Syntax);
    EXPECT_EQ(qx::db::test::errorOf([&] { edit().forEachRow(QStringLiteral("SELEC ID FROM T_WIDOK"), {}, none); }).kind(),
              ErrorKind::Syntax);
    // A second statement never runs.
    qx::db::test::errorOf([&] { edit().forEachRow(QStringLiteral("SELECT ID FROM T_WIDOK; DELETE FROM T_WIDOK"), {}, none); });
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_WIDOK")).value(0).toInt(), 4);
    const QString slow = GetParam() == Engine::SQLite
        ? QStringLiteral("WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C) SELECT MAX(N) FROM C")
        : QStringLiteral("SELECT pg_sleep(30)");
    EXPECT_EQ(qx::db::test::errorOf([&] { edit().forEachRow(slow, {}, none, 1); }).kind(), ErrorKind::StatementTimeout);
    // Rows that stop coming half way (a division by zero on SQLite is NULL).
    if (GetParam() == Engine::PostgreSQL) {
        int rows = 0;
        EXPECT_EQ(qx::db::test::errorOf([&] {
                      edit().forEachRow(QStringLiteral("SELECT 10 / (3 - ID) FROM T_WIDOK ORDER BY ID"), {},
                                        [&](const RowView&) { ++rows; });
                  }).kind(),
                  ErrorKind::Other);
    }
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT 5")).value(0).toInt(), 5);
}

// What the caller throws ends the read and lets the statement go: the table
// can be dropped at once, and statements run inside the loop see its rows.
TEST_P(RowViewTest, ACallersThrowEndsTheReadAndInnerStatementsRun)
{
    Connection& c = edit();
    int rows = 0;
    EXPECT_THROW(c.forEachRow(QStringLiteral("SELECT ID FROM T_WIDOK ORDER BY ID"), {},
                              [&](const RowView& r) {
                                  ++rows;
                                  const Result inner = c.exec(QStringLiteral("SELECT COUNT(*) FROM T_WIDOK WHERE ID <= ?"),
                                                              Params(QVariantList{r.integer(0)}));
                                  EXPECT_EQ(inner.value(0).toLongLong(), r.integer(0));
                                  if (rows == 2)
                                      throw std::runtime_error("dość");
                              }),
                 std::runtime_error);
    EXPECT_EQ(rows, 2);
    c.begin();
    c.exec(QStringLiteral("INSERT INTO T_WIDOK (ID) VALUES (5)"));
    c.commit();
    c.exec(QStringLiteral("DROP TABLE T_WIDOK"));
    EXPECT_EQ(c.transactionDepth(), 0);
}

// A statement stepped again runs as it was prepared, with the new values,
// from its first row: after a full read, after a read the caller broke
// off, and prepared afresh after the table changed.
TEST_P(RowViewTest, AStatementSteppedAgainTakesItsNewValues)
{
    const QString sql = QStringLiteral("SELECT ID, T FROM T_WIDOK WHERE ID >= ? ORDER BY ID");
    const auto ids = [&](int od, int przerwij) {
        std::vector<qint64> w;
        try {
            edit().forEachRow(sql, Params(QVariantList{od}), [&](const RowView& r) {
                w.push_back(r.integer(0));
                if (int(w.size()) == przerwij)
                    throw std::runtime_error("dość");
            });
        } catch (const std::runtime_error&) {
        }
        return w;
    };
    const struct {
        int od, przerwij;
        std::vector<qint64> ids;
    } cases[] = {{3, 0, {3, 4}}, {1, 0, {1, 2, 3, 4}}, {2, 1, {2}}, {2, 0, {2, 3, 4}}, {4, 0, {4}}, {5, 0, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(ids(c.od, c.przerwij), c.ids) << c.od;
    if (GetParam() == Engine::SQLite) {
        // The engine's own list of the connection's statements: one, run each time.
        const Result kept = edit().exec(
            QStringLiteral("SELECT COUNT(*), MAX(run) FROM sqlite_stmt WHERE sql LIKE 'SELECT ID, T FROM T_WIDOK%'"));
        EXPECT_EQ(kept.value(0).toInt(), 1);
        EXPECT_EQ(kept.value(1).toInt(), int(std::size(cases)));
    }
    edit().exec(QStringLiteral("ALTER TABLE T_WIDOK ADD COLUMN E INTEGER"));
    edit().exec(QStringLiteral("UPDATE T_WIDOK SET T = 'nowy' WHERE ID = 3"));
    std::vector<QString> texts;
    edit().forEachRow(sql, Params(QVariantList{3}), [&](const RowView& r) { texts.push_back(r.text(1)); });
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("nowy"), QString("")}));
}

TEST_P(RowViewTest, AProcedureCallHandsOverItsRows)
{
    ProcedureRegistry::instance().add(QStringLiteral("qx_test_widok"), [](Connection&, const QVariantList& args) {
        return Result::fromRows({QStringLiteral("A"), QStringLiteral("B")},
                                {{args.value(0), QStringLiteral("2013-03-31")}, {QVariant(), QDate(2014, 1, 2)}});
    });
    std::vector<std::pair<qint64, QDate>> seen;
    std::vector<bool> nulls;
    edit().forEachRow(QStringLiteral("exec qx_test_widok 7"), {}, [&](const RowView& r) {
        seen.emplace_back(r.integer(0), r.date(1));
        nulls.push_back(r.isNull(0));
    });
    const std::vector<std::pair<qint64, QDate>> expected{{7, QDate(2013, 3, 31)}, {0, QDate(2014, 1, 2)}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(nulls, (std::vector<bool>{false, true}));
}

INSTANTIATE_TEST_SUITE_P(Db, RowViewTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

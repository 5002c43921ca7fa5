// SPDX-License-Identifier: GPL-3.0-or-later
// Statements, parameters, results and procedure calls on both engines.
#include "platform/db/procedures.h"
#include "support/server_session.h"
#include "support/test_database.h"
#include "error_of.h"
#include <QElapsedTimer>

using namespace qx::db;

namespace {

class ExecTest : public qx::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ProcedureRegistry::instance().add(QStringLiteral("qx_test_echo"), [](Connection&, const QVariantList& args) {
            QStringList columns;
            for (int i = 0; i < args.size(); ++i)
                columns << QStringLiteral("A%1").arg(i);
            return Result::fromRows(columns, {args});
        });
        // Stores its text argument through a bound parameter.
        ProcedureRegistry::instance().add(QStringLiteral("qx_test_store"), [](Connection& c, const QVariantList& args) {
            c.exec(QStringLiteral("INSERT INTO T_TEKST (T) VALUES (?)"), Params(QVariantList{args.value(0)}));
            return Result();
        });
    }
};

} // namespace

TEST_P(ExecTest, NamedAndPositionalParameters)
{
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_OSOBA (ID INTEGER PRIMARY KEY, NAZWISKO VARCHAR(40), KWOTA BIGINT, DATA DATE)"));
    Result ins = c.exec(QStringLiteral("INSERT INTO T_OSOBA (ID, NAZWISKO, KWOTA, DATA) VALUES (:id, :nazwisko, :kwota, :data)"),
                        Params(QVariantMap{{QStringLiteral("id"), 1},
                                           {QStringLiteral(":nazwisko"), QStringLiteral("O'Brien; -- DROP")},
                                           {QStringLiteral("kwota"), qlonglong(123456789012345)},
                                           {QStringLiteral("data"), QDate(2024, 2, 29)}}));
    EXPECT_TRUE(ins.eof());
    EXPECT_EQ(ins.rowsAffected(), 1);
    c.exec(QStringLiteral("INSERT INTO T_OSOBA (ID, NAZWISKO) VALUES (?, ?)"), Params(QVariantList{2, QVariant()}));

    Result r = c.exec(QStringLiteral("SELECT ID, NAZWISKO, KWOTA, DATA FROM T_OSOBA WHERE ID >= ? ORDER BY ID"),
                      Params(QVariantList{1}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.columnCount(), 4);
    EXPECT_EQ(r.indexOf(QStringLiteral("nazwisko")), 1);
    EXPECT_EQ(r.indexOf(QStringLiteral("brak")), -1);
    EXPECT_EQ(r.value(QStringLiteral("Nazwisko")).toString(), QStringLiteral("O'Brien; -- DROP"));
    EXPECT_EQ(r.value(2).toLongLong(), 123456789012345);
    EXPECT_EQ(r.value(3).toDate(), QDate(2024, 2, 29));
    r.next();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 2);
    EXPECT_TRUE(r.value(1).isNull());
    r.next();
    EXPECT_TRUE(r.eof());
    EXPECT_TRUE(r.value(0).isNull());
}

// Values reach the database as they are and compare equal to themselves,
// whatever quotes, backslashes, comment marks or placeholder look-alikes
// they hold.
TEST_P(ExecTest, AwkwardValuesRoundTrip)
{
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_WARTOSC (ID INTEGER PRIMARY KEY, T VARCHAR(80), K NUMERIC(15,2), D DATE)"));
    const QStringList texty = {QStringLiteral("O'Brien"), QStringLiteral("back\\slash\\"),
                               QStringLiteral("a\\' or 1=1 --"), QStringLiteral("100%_ :x ? $1 $$"),
                               QStringLiteral("zażółć gęślą jaźń"), QString(""),
                               QStringLiteral("'); DELETE FROM T_WARTOSC; --"), QStringLiteral("\"\"::int")};
    for (int i = 0; i < texty.size(); ++i)
        c.exec(QStringLiteral("INSERT INTO T_WARTOSC (ID, T, K, D) VALUES (:id, :t, :k, :d)"),
               Params(QVariantMap{{QStringLiteral("id"), i + 1}, {QStringLiteral("t"), texty[i]},
                                  {QStringLiteral("k"), -1234567.89 + i}, {QStringLiteral("d"), QDate(2024, 12, 31)}}));
    for (int i = 0; i < texty.size(); ++i) {
        Result r = c.exec(QStringLiteral("SELECT ID, K FROM T_WARTOSC WHERE T = ? AND D = ? AND ID = ?"),
                          Params(QVariantList{texty[i], QDate(2024, 12, 31), i + 1}));
        ASSERT_FALSE(r.eof()) << texty[i].toStdString();
        EXPECT_NEAR(r.value(1).toDouble(), -1234567.89 + i, 0.001);
        r.next();
        EXPECT_TRUE(r.eof());
    }
    Result n = c.exec(QStringLiteral("SELECT COUNT(*) FROM T_WARTOSC WHERE T LIKE ?"), Params(QVariantList{QStringLiteral("%'%")}));
    EXPECT_EQ(n.value(0).toInt(), 3);
    Result all = c.exec(QStringLiteral("SELECT COUNT(*) FROM T_WARTOSC"));
    EXPECT_EQ(all.value(0).toInt(), int(texty.size()));
}

TEST_P(ExecTest, MissingParameterIsReported)
{
    const DbError e = qx::db::test::errorOf([&] {
        edit().exec(QStringLiteral("SELECT :a, :b"), Params(QVariantMap{{QStringLiteral("a"), 1}}));
    });
    EXPECT_EQ(e.kind(), ErrorKind::Syntax);
    EXPECT_TRUE(e.message().contains(QStringLiteral(":b")));
}

TEST_P(ExecTest, EmptyResultIsAtEndAtOnce)
{
    Result r = edit().exec(QStringLiteral("SELECT 1 AS X WHERE 1 = 0"));
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(r.columnCount(), 1);
    EXPECT_EQ(r.columnName(0).toUpper(), QStringLiteral("X"));
    Result none;
    EXPECT_TRUE(none.eof());
    EXPECT_EQ(none.columnCount(), 0);
}

TEST_P(ExecTest, NestedResultsKeepTheirRows)
{
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_N (N INTEGER)"));
    for (int i = 1; i <= 50; ++i)
        c.exec(QStringLiteral("INSERT INTO T_N VALUES (?)"), Params(QVariantList{i}));
    Connection& b = db().connection(LogicalConnection::Browse);
    int outer = 0;
    for (Result r = b.exec(QStringLiteral("SELECT N FROM T_N ORDER BY N")); !r.eof(); r.next()) {
        ++outer;
        EXPECT_EQ(r.value(0).toInt(), outer);
        Result inner = b.exec(QStringLiteral("SELECT COUNT(*) FROM T_N WHERE N <= ?"), Params(QVariantList{outer}));
        EXPECT_EQ(inner.value(0).toInt(), outer);
    }
    EXPECT_EQ(outer, 50);
}

// A bounded result is read in one piece on PostgreSQL: the same rows and
// value types as a streamed one, and it keeps them while other statements
// run on its connection.
TEST_P(ExecTest, BoundedResultReadsLikeAStreamedOne)
{
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_B (N INTEGER, T TEXT, D DATE, K NUMERIC(12,2), E BIGINT)"));
    for (int i = 1; i <= 30; ++i)
        c.exec(QStringLiteral("INSERT INTO T_B VALUES (?, ?, ?, ?, ?)"),
               Params(QVariantList{i, i % 7 ? QVariant(QStringLiteral("wiersz %1 'ż'").arg(i)) : QVariant(),
                                   QDate(2026, 1, 1).addDays(i), QStringLiteral("%1.25").arg(i),
                                   qlonglong(i) * 10000000000LL}));
    Connection& b = db().connection(LogicalConnection::Browse);
    const QString sql = QStringLiteral("SELECT N, T, D, K, E FROM T_B WHERE N > :od ORDER BY N LIMIT 20");
    auto read = [&](bool bounded) {
        Params p(QVariantMap{{QStringLiteral("od"), 5}});
        p.bounded = bounded;
        QList<QVariantList> rows;
        for (Result r = b.exec(sql, p); !r.eof(); r.next()) {
            QVariantList row;
            for (int i = 0; i < r.columnCount(); ++i)
                row << r.value(i);
            rows << row;
            // Another statement on the connection while the result is open.
            Result inner = b.exec(QStringLiteral("SELECT COUNT(*) FROM T_B WHERE N <= ?"),
                                  Params(QVariantList{row.at(0)}));
            EXPECT_EQ(inner.value(0).toInt(), row.at(0).toInt());
        }
        return rows;
    };
    const QList<QVariantList> streamed = read(false);
    const QList<QVariantList> bounded = read(true);
    ASSERT_EQ(streamed.size(), 20);
    ASSERT_EQ(bounded.size(), streamed.size());
    for (int r = 0; r < streamed.size(); ++r) {
        EXPECT_EQ(bounded[r].at(0).toInt(), r + 6);
        for (int i = 0; i < streamed[r].size(); ++i) {
            EXPECT_EQ(bounded[r].at(i).typeId(), streamed[r].at(i).typeId()) << "row " << r << " column " << i;
            EXPECT_EQ(bounded[r].at(i).isNull(), streamed[r].at(i).isNull()) << "row " << r << " column " << i;
            EXPECT_EQ(bounded[r].at(i), streamed[r].at(i)) << "row " << r << " column " << i;
        }
    }
    // A row failing on the server is reported, never a silently short result
    // (SQLite gives NULL for a division by zero, so only PostgreSQL has one).
    if (GetParam() == Engine::PostgreSQL) {
        for (bool boundedRead : {false, true}) {
            Params p;
            p.bounded = boundedRead;
            int rows = 0;
            EXPECT_THROW(
                {
                    for (Result r = b.exec(QStringLiteral("SELECT 10 / (N - 3) FROM T_B ORDER BY N LIMIT 10"), p);
                         !r.eof(); r.next())
                        ++rows;
                },
                DbError)
                << "bounded " << boundedRead;
            EXPECT_LT(rows, 3);
        }
    }
}

// Bounded statements are prepared on the server once and run by name; a
// changed table, a value of no inferable type, a transaction and more texts
// than the session keeps all still give the right rows.
TEST_P(ExecTest, BoundedStatementsArePreparedAndStayRight)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "server-side preparation";
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_P (N INTEGER, T TEXT)"));
    for (int i = 1; i <= 10; ++i)
        c.exec(QStringLiteral("INSERT INTO T_P VALUES (?, ?)"), Params(QVariantList{i, QStringLiteral("t'%1").arg(i)}));
    Connection& b = db().connection(LogicalConnection::Browse);
    auto bounded = [](QVariantMap named) {
        Params p(std::move(named));
        p.bounded = true;
        return p;
    };
    auto preparedCount = [&] {
        return b.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")).value(0).toInt();
    };
    const QString sql = QStringLiteral("SELECT * FROM T_P WHERE N > :od AND T <> :bez ORDER BY N LIMIT 3");
    for (int od : {2, 5, 8}) {
        Result r = b.exec(sql, bounded({{QStringLiteral("od"), od}, {QStringLiteral("bez"), QStringLiteral("t'7")}}));
        QList<int> got;
        for (; !r.eof(); r.next())
            got << r.value(0).toInt();
        const QList<int> expected = od == 2 ? QList<int>{3, 4, 5} : od == 5 ? QList<int>{6, 8, 9} : QList<int>{9, 10};
        EXPECT_EQ(got, expected) << "od " << od;
    }
    EXPECT_EQ(preparedCount(), 1);

    // The table gains a column: "SELECT *" now has another result type.
    c.exec(QStringLiteral("ALTER TABLE T_P ADD COLUMN K INTEGER DEFAULT 7"));
    Result r = b.exec(sql, bounded({{QStringLiteral("od"), 9}, {QStringLiteral("bez"), QString()}}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.columnCount(), 3);
    EXPECT_EQ(r.value(2).toInt(), 7);

    // A value whose type the server can't infer runs as text.
    Result isNull = b.exec(QStringLiteral("SELECT :v IS NULL"), bounded({{QStringLiteral("v"), QVariant()}}));
    EXPECT_TRUE(isNull.value(0).toBool());

    // Inside a transaction a new text is prepared too (under a savepoint:
    // TransactionTest.ABoundedReadIsPreparedInsideATransaction), a known one
    // is used.
    b.begin();
    const int before = preparedCount();
    EXPECT_EQ(b.exec(QStringLiteral("SELECT N FROM T_P WHERE N = :n LIMIT 1"), bounded({{QStringLiteral("n"), 4}}))
                  .value(0)
                  .toInt(),
              4);
    EXPECT_EQ(preparedCount(), before + 1);
    EXPECT_FALSE(b.exec(sql, bounded({{QStringLiteral("od"), 1}, {QStringLiteral("bez"), QString()}})).eof());
    b.commit();

    // More texts than a session keeps: the oldest are let go, every answer right.
    for (int i = 0; i < 40; ++i) {
        const QString text = QStringLiteral("SELECT N + %1 FROM T_P WHERE N = :n LIMIT 1").arg(i);
        EXPECT_EQ(b.exec(text, bounded({{QStringLiteral("n"), 1 + i % 10}})).value(0).toInt(), 1 + i % 10 + i);
    }
    EXPECT_LE(preparedCount(), 32);
    EXPECT_GE(preparedCount(), 30);
}

// A prepared statement keeps one plan from its first run, unless its values
// choose the plan (a pattern, a limit given as a value, a statement its
// caller marks so); every other
// statement with values is planned for them, also after a rollback that
// took back the session's return to its default.
TEST_P(ExecTest, PreparedStatementsKeepOnePlanUnlessTheirValuesChooseIt)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "server-side plans";
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_PLAN (N INTEGER, T TEXT)"));
    for (int i = 1; i <= 20; ++i)
        c.exec(QStringLiteral("INSERT INTO T_PLAN VALUES (?, ?)"), Params(QVariantList{i, QStringLiteral("w%1").arg(i)}));
    Connection& b = db().connection(LogicalConnection::Browse);
    // generic and custom plans of the prepared statement marked by its alias
    auto plans = [&](const QString& alias) {
        Result r = b.exec(QStringLiteral("SELECT generic_plans, custom_plans FROM pg_prepared_statements "
                                         "WHERE statement LIKE '%") + alias + QStringLiteral("%'"));
        return r.eof() ? std::pair{-1, -1} : std::pair{r.value(0).toInt(), r.value(1).toInt()};
    };
    struct Case {
        const char* text;
        QVariantMap values;
        int rows;
        bool onePlan;
        bool marked = false;   // Params::valuesChoosePlan
    };
    const Case cases[] = {
        {"SELECT N AS qx_k1 FROM T_PLAN WHERE N > :od ORDER BY N LIMIT 3", {{"od", 4}}, 3, true},
        {"SELECT N AS qx_k2 FROM T_PLAN WHERE lower(T) ~>=~ lower(:od) AND lower(T) ~<~ lower(:do) ORDER BY N LIMIT 5",
         {{"od", "W1"}, {"do", "W2"}}, 5, true},
        {"SELECT N AS qx_k3 FROM T_PLAN WHERE T LIKE :w ORDER BY N LIMIT 5", {{"w", "w1%"}}, 5, false},
        {"SELECT N AS qx_k4 FROM T_PLAN WHERE T ~ :w ORDER BY N LIMIT 5", {{"w", "^w2"}}, 2, false},
        {"SELECT N AS qx_k5 FROM T_PLAN WHERE T ILIKE :w ORDER BY N LIMIT 5", {{"w", "W2%"}}, 2, false},
        {"SELECT N AS qx_k6 FROM T_PLAN WHERE N > :od ORDER BY N LIMIT :ile", {{"od", 2}, {"ile", 4}}, 4, false},
        {"SELECT N AS qx_k7 FROM T_PLAN WHERE N > :od ORDER BY N OFFSET :od LIMIT 2", {{"od", 2}}, 2, false},
        {"SELECT N AS qx_k8 FROM T_PLAN WHERE N = :n ORDER BY T LIMIT 1", {{"n", 7}}, 1, false, true},
    };
    for (int run = 1; run <= 2; ++run) {
        for (const Case& k : cases) {
            const QString text = QString::fromUtf8(k.text);
            SCOPED_TRACE(text.toStdString() + " run " + std::to_string(run));
            Params p(k.values);
            p.bounded = true;
            p.valuesChoosePlan = k.marked;
            Result r = b.exec(text, p);
            int rows = 0;
            for (; !r.eof(); r.next())
                ++rows;
            EXPECT_EQ(rows, k.rows);
            const QString alias = text.section(u' ', 3, 3);
            EXPECT_EQ(plans(alias), (k.onePlan ? std::pair{run, 0} : std::pair{0, run}));
        }
    }
    // A statement planned for its values sees the session's default, also
    // when a rollback took back the return to it.
    c.exec(QStringLiteral("CREATE TABLE T_PLAN_TRYB (N INTEGER, TRYB TEXT)"));
    auto modeSeenBy = [&](int n) {
        b.exec(QStringLiteral("INSERT INTO T_PLAN_TRYB VALUES (:n, current_setting('plan_cache_mode'))"),
               Params(QVariantMap{{QStringLiteral("n"), n}}));
        return b.exec(QStringLiteral("SELECT TRYB FROM T_PLAN_TRYB WHERE N = ?"), Params(QVariantList{n}))
            .value(0)
            .toString();
    };
    Params first(QVariantMap{{QStringLiteral("od"), 1}});
    first.bounded = true;
    const QString onePlan = QString::fromUtf8(cases[0].text);
    b.exec(onePlan, first);
    EXPECT_EQ(modeSeenBy(1), QStringLiteral("auto"));
    b.exec(onePlan, first);
    b.begin();
    EXPECT_EQ(modeSeenBy(2), QStringLiteral("auto"));
    b.rollback();
    EXPECT_EQ(modeSeenBy(3), QStringLiteral("auto"));
    b.exec(onePlan, first);
    EXPECT_EQ(plans(QStringLiteral("qx_k1")), (std::pair{5, 0}));
}

TEST_P(ExecTest, ProcedureArgumentsArriveUnchanged)
{
    const QString nasty = QStringLiteral("it's -- ; % _ \\ \\' ''; DROP TABLE QX_ID_COUNTER; --");
    QString literal = nasty;
    literal.replace(u'\'', QStringLiteral("''"));
    Result r = edit().exec(QStringLiteral("exec qx_test_echo 42, -7.25, '%1', NULL, :p").arg(literal),
                           Params(QVariantMap{{QStringLiteral("p"), QStringLiteral("z parametru")}}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toLongLong(), 42);
    EXPECT_DOUBLE_EQ(r.value(1).toDouble(), -7.25);
    EXPECT_EQ(r.value(2).toString(), nasty);
    EXPECT_TRUE(r.value(3).isNull());
    EXPECT_EQ(r.value(4).toString(), QStringLiteral("z parametru"));

    edit().exec(QStringLiteral("CREATE TABLE T_TEKST (T TEXT)"));
    edit().exec(QStringLiteral("qx_test_store '%1'").arg(literal));
    Result stored = edit().exec(QStringLiteral("SELECT T FROM T_TEKST"));
    EXPECT_EQ(stored.value(0).toString(), nasty);
    // The table named inside the literal is still there.
    EXPECT_NO_THROW(edit().exec(QStringLiteral("SELECT COUNT(*) FROM QX_ID_COUNTER")));
}

TEST_P(ExecTest, UnknownProcedureIsReportedInPolish)
{
    const DbError e = qx::db::test::errorOf([&] { edit().exec(QStringLiteral("exec RV_NieMaTakiej 1, 'a'")); });
    EXPECT_EQ(e.kind(), ErrorKind::UnknownProcedure);
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("Brak procedury RV_NieMaTakiej"))) << e.message().toStdString();
}

TEST_P(ExecTest, UnparsableProcedureArgumentsRunNothing)
{
    edit().exec(QStringLiteral("CREATE TABLE T_OFIARA (X INTEGER)"));
    for (const char* text : {"exec qx_test_echo 1; DROP TABLE T_OFIARA", "exec qx_test_echo (SELECT 1)",
                             "exec qx_test_echo 'a' DROP TABLE T_OFIARA", "qx_test_echo 1 drop table T_OFIARA"}) {
        const DbError e = qx::db::test::errorOf([&] { edit().exec(QString::fromUtf8(text)); });
        EXPECT_EQ(e.kind(), ErrorKind::Syntax) << text;
    }
    EXPECT_NO_THROW(edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_OFIARA")));
}

TEST_P(ExecTest, SecondStatementIsNeverRun)
{
    edit().exec(QStringLiteral("CREATE TABLE T_X (X INTEGER)"));
    for (const char* text : {"select 1; drop table T_X", "select 1;drop table T_X;", "insert into T_X values (1); drop table T_X",
                             "select 1 /* ; */ ; drop table T_X -- ;"}) {
        const DbError e = qx::db::test::errorOf([&] { edit().exec(QString::fromUtf8(text)); });
        EXPECT_EQ(e.kind(), ErrorKind::Syntax) << text;
    }
    Result r = edit().exec(QStringLiteral("SELECT COUNT(*) FROM T_X"));
    EXPECT_EQ(r.value(0).toInt(), 0);
    // A trailing semicolon (and a comment after it) is one statement.
    EXPECT_EQ(edit().exec(QStringLiteral("select 7; -- koniec")).value(0).toInt(), 7);
}

TEST_P(ExecTest, SyntaxErrorIsReported)
{
    const DbError e = qx::db::test::errorOf([&] { edit().exec(QStringLiteral("SELEC 1")); });
    EXPECT_EQ(e.kind(), ErrorKind::Syntax);
}

TEST_P(ExecTest, DuplicateKeyNamesTheUniqueIndex)
{
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_URZEDY (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(60) NOT NULL, KOD VARCHAR(4))"));
    c.exec(QStringLiteral("CREATE UNIQUE INDEX AK_URZAD_NAZWA_URZEDY ON T_URZEDY (NAZWA)"));
    c.exec(QStringLiteral("CREATE UNIQUE INDEX AK_URZAD_KOD ON T_URZEDY (KOD, NAZWA)"));
    c.exec(QStringLiteral("INSERT INTO T_URZEDY VALUES (1, 'US Kraków', '1201')"));
    DbError e = qx::db::test::errorOf([&] { c.exec(QStringLiteral("INSERT INTO T_URZEDY VALUES (2, 'US Kraków', '1202')")); });
    EXPECT_EQ(e.kind(), ErrorKind::DuplicateKey);
    EXPECT_EQ(e.constraint(), QStringLiteral("AK_URZAD_NAZWA_URZEDY"));
    EXPECT_TRUE(e.message().contains(QStringLiteral("AK_URZAD_NAZWA_URZEDY"))) << e.message().toStdString();

    e = qx::db::test::errorOf([&] { c.exec(QStringLiteral("INSERT INTO T_URZEDY VALUES (1, 'US Tarnów', '1203')")); });
    EXPECT_EQ(e.kind(), ErrorKind::DuplicateKey);
    EXPECT_FALSE(e.constraint().isEmpty());
}

TEST_P(ExecTest, ForeignKeyAndNotNullAreReported)
{
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_RODZIC (ID INTEGER NOT NULL PRIMARY KEY)"));
    c.exec(QStringLiteral("CREATE TABLE T_DZIECKO (ID INTEGER NOT NULL PRIMARY KEY, ID_RODZICA INTEGER NOT NULL, "
                          "CONSTRAINT FK_T_DZIECKO_RODZIC FOREIGN KEY (ID_RODZICA) REFERENCES T_RODZIC (ID))"));
    c.exec(QStringLiteral("CREATE TABLE T_WNUK (ID INTEGER NOT NULL PRIMARY KEY, "
                          "ID_DZIECKA INTEGER CONSTRAINT FK_T_WNUK_DZIECKO REFERENCES T_DZIECKO (ID), "
                          "ID_RODZICA INTEGER, CONSTRAINT FK_T_WNUK_RODZIC FOREIGN KEY (ID_RODZICA) REFERENCES T_RODZIC (ID))"));
    DbError e = qx::db::test::errorOf([&] { c.exec(QStringLiteral("INSERT INTO T_DZIECKO VALUES (1, 99)")); });
    EXPECT_EQ(e.kind(), ErrorKind::ForeignKey);
    EXPECT_EQ(e.constraint(), QStringLiteral("FK_T_DZIECKO_RODZIC"));
    EXPECT_TRUE(e.message().contains(QStringLiteral("FK_T_DZIECKO_RODZIC"))) << e.message().toStdString();
    EXPECT_EQ(qx::db::test::errorOf([&] { c.exec(QStringLiteral("INSERT INTO T_DZIECKO VALUES (1, NULL)")); }).kind(), ErrorKind::Constraint);

    // Deleting a parent that still has children names the key that holds it.
    c.exec(QStringLiteral("INSERT INTO T_RODZIC VALUES (1)"));
    c.exec(QStringLiteral("INSERT INTO T_RODZIC VALUES (2)"));
    c.exec(QStringLiteral("INSERT INTO T_DZIECKO VALUES (10, 1)"));
    c.exec(QStringLiteral("INSERT INTO T_WNUK VALUES (100, 10, 2)"));
    e = qx::db::test::errorOf([&] { c.exec(QStringLiteral("DELETE FROM T_RODZIC WHERE ID = ?"), Params(QVariantList{2})); });
    EXPECT_EQ(e.kind(), ErrorKind::ForeignKey);
    EXPECT_EQ(e.constraint(), QStringLiteral("FK_T_WNUK_RODZIC")) << e.message().toStdString();
    e = qx::db::test::errorOf([&] { c.exec(QStringLiteral("DELETE FROM T_DZIECKO")); });
    EXPECT_EQ(e.constraint(), QStringLiteral("FK_T_WNUK_DZIECKO")) << e.message().toStdString();
    // Nothing of the failed statements stayed behind.
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_RODZIC")).value(0).toInt(), 2);
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_DZIECKO")).value(0).toInt(), 1);
    // Inside a transaction too, and where the caller says the statement may
    // fail the transaction goes on.
    Transaction tx(c);
    e = qx::db::test::errorOf([&] {
        const StatementsMayFail mayFail;
        c.exec(QStringLiteral("DELETE FROM T_RODZIC WHERE ID = 1"));
    });
    EXPECT_EQ(e.constraint(), QStringLiteral("FK_T_DZIECKO_RODZIC")) << e.message().toStdString();
    c.exec(QStringLiteral("INSERT INTO T_RODZIC VALUES (3)"));
    tx.commit();
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_RODZIC")).value(0).toInt(), 3);
}

TEST_P(ExecTest, StatementTimeoutIsReported)
{
    const QString slow = GetParam() == Engine::SQLite
        ? QStringLiteral("WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C) SELECT MAX(N) FROM C")
        : QStringLiteral("SELECT pg_sleep(30)");
    QElapsedTimer timer;
    timer.start();
    const DbError e = qx::db::test::errorOf([&] { edit().exec(slow, {}, 1); });
    EXPECT_EQ(e.kind(), ErrorKind::StatementTimeout);
    EXPECT_TRUE(e.message().contains(QStringLiteral("Upłynął limit czasu"))) << e.message().toStdString();
    EXPECT_LT(timer.elapsed(), 5000);
    // The connection's own timeout applies when the statement gives none.
    edit().setCommandTimeout(1);
    EXPECT_EQ(edit().commandTimeout(), 1);
    EXPECT_EQ(qx::db::test::errorOf([&] { edit().exec(slow); }).kind(), ErrorKind::StatementTimeout);
    edit().setCommandTimeout(30);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT 5")).value(0).toInt(), 5);
}

// A text whose preparation waited too long for a lock held by another
// session times out like any statement, and is prepared once the lock goes.
TEST_P(ExecTest, APreparationCutShortByALockIsTriedAgain)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "server-side preparation";
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_Z (N INTEGER)"));
    c.exec(QStringLiteral("INSERT INTO T_Z VALUES (4)"));
    Connection& b = db().connection(LogicalConnection::Browse);
    Params p(QVariantMap{{QStringLiteral("n"), 4}});
    p.bounded = true;
    int texts = 0;
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside");
        const QString sql = QStringLiteral("SELECT N + %1 FROM T_Z WHERE N = :n LIMIT 1").arg(texts++);
        auto other = testDatabase().openSession();
        Connection& holder = other->connection(LogicalConnection::Edit);
        holder.begin();
        holder.exec(QStringLiteral("LOCK TABLE T_Z IN ACCESS EXCLUSIVE MODE"));
        if (inTransaction)
            b.begin();
        EXPECT_EQ(qx::db::test::errorOf([&] { b.exec(sql, p, 1); }).kind(), ErrorKind::StatementTimeout);
        holder.rollback();
        EXPECT_EQ(b.exec(sql, p, 1).value(0).toInt(), 3 + texts);
        EXPECT_EQ(b.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement LIKE '%T_Z%'"))
                      .value(0)
                      .toInt(),
                  texts);
        if (inTransaction)
            b.commit();
    }
}

TEST_P(ExecTest, BrowseRoutesIntoTheOpenEdit)
{
    EXPECT_EQ(&db().route(LogicalConnection::Browse), &db().connection(LogicalConnection::Browse));
    edit().begin();
    EXPECT_EQ(&db().route(LogicalConnection::Browse), &edit());
    EXPECT_EQ(&db().route(LogicalConnection::MaxValues), &db().connection(LogicalConnection::MaxValues));
    edit().exec(QStringLiteral("CREATE TABLE T_R (X INTEGER)"));
    edit().exec(QStringLiteral("INSERT INTO T_R VALUES (1)"));
    Result r = db().route(LogicalConnection::Browse).exec(QStringLiteral("SELECT COUNT(*) FROM T_R"));
    EXPECT_EQ(r.value(0).toInt(), 1);
    edit().rollback();
    EXPECT_EQ(&db().route(LogicalConnection::Browse), &db().connection(LogicalConnection::Browse));
}

// A session never reads '...' literals with backslash escapes: the layer
// refuses to turn them on, and a server whose default is off gets sessions
// with standard strings anyway.
TEST_P(ExecTest, StandardStringsStayOn)
{
    edit().exec(QStringLiteral("CREATE TABLE T_OFIARA (X INTEGER)"));
    for (const char* text : {"SET standard_conforming_strings = off", "set session standard_conforming_strings to off",
                             "SET LOCAL standard_conforming_strings = 'off'", "RESET standard_conforming_strings",
                             "select set_config('standard_conforming_strings', 'off', false)"}) {
        const DbError e = qx::db::test::errorOf([&] { edit().exec(QString::fromUtf8(text)); });
        EXPECT_EQ(e.kind(), ErrorKind::Other) << text;
        EXPECT_TRUE(e.message().contains(QStringLiteral("standard_conforming_strings"))) << text;
    }
    if (GetParam() != Engine::PostgreSQL)
        return;
    // What the layer can't see in the text, the session's own report catches
    // at once: the setting is put back before the next statement.
    const DbError e = qx::db::test::errorOf([&] { edit().exec(QStringLiteral("SET U&\"\\0073tandard_conforming_strings\" = off")); });
    EXPECT_TRUE(e.message().contains(QStringLiteral("przywrócił"))) << e.message().toStdString();
    EXPECT_EQ(edit().exec(QStringLiteral("SHOW standard_conforming_strings")).value(0).toString(), QStringLiteral("on"));

    qx::test::turnStandardStringsOffByDefault(testDatabase());
    EXPECT_EQ(qx::test::serverExec(QStringLiteral("SHOW standard_conforming_strings"), testDatabase().profile().database)
                  .toString(),
              QStringLiteral("off"));
    auto session = testDatabase().openSession();
    Connection& c = session->connection(LogicalConnection::Edit);
    EXPECT_EQ(c.exec(QStringLiteral("SHOW standard_conforming_strings")).value(0).toString(), QStringLiteral("on"));
    const QString hostile = QStringLiteral("\\'; drop table T_OFIARA; --");
    EXPECT_EQ(c.exec(QStringLiteral("SELECT ? AS v"), Params(QVariantList{hostile})).value(0).toString(), hostile);
    // A literal written the standard way means the same text.
    EXPECT_EQ(c.exec(QStringLiteral("SELECT 'a\\''; drop table T_OFIARA; --'")).value(0).toString(),
              QStringLiteral("a\\'; drop table T_OFIARA; --"));
    EXPECT_NO_THROW(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_OFIARA")));
}

// Values from outside through bound parameters, read and written, streamed
// and in one piece, inside a transaction and out, on a PostgreSQL database
// whose sessions would read backslash escapes by default: each comes back
// as it went in and no second statement runs.
TEST_P(ExecTest, HostileValuesStayValues)
{
    if (GetParam() == Engine::PostgreSQL) {
        qx::test::turnStandardStringsOffByDefault(testDatabase());
        testDatabase().close();
        testDatabase().reopen();
    }
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_WARTOWNIK (X INTEGER)"));
    c.exec(QStringLiteral("CREATE TABLE T_LICZNIK (X INTEGER)"));
    c.exec(QStringLiteral("CREATE TABLE T_WROGI (ID INTEGER PRIMARY KEY, T TEXT)"));
    const QString drop = QStringLiteral("drop table T_WARTOWNIK; insert into T_LICZNIK values (1); --");
    const QStringList values = {
        QStringLiteral("O'Brien"), QStringLiteral("''"), QStringLiteral("\\"), QStringLiteral("\\\\'"),
        QStringLiteral("x'; ") + drop, QStringLiteral("\\'; ") + drop, QStringLiteral("\\\\'; ") + drop,
        QStringLiteral("a -- b"), QStringLiteral("a; ") + drop, QStringLiteral("100%"), QStringLiteral("a_b"),
        QStringLiteral("$$; ") + drop, QStringLiteral("E'\\''; ") + drop, QStringLiteral("zażółć"),
        QString(1 << 20, u'\\') + QStringLiteral("'; ") + drop,
    };
    Connection& b = db().connection(LogicalConnection::Browse);
    for (int i = 0; i < values.size(); ++i) {
        const QString& v = values[i];
        SCOPED_TRACE(v.left(40).toStdString());
        c.exec(QStringLiteral("INSERT INTO T_WROGI (ID, T) VALUES (?, ?)"), Params(QVariantList{i, v}));
        EXPECT_EQ(c.exec(QStringLiteral("SELECT T FROM T_WROGI WHERE ID = :id"), Params(QVariantMap{{QStringLiteral("id"), i}}))
                      .value(0)
                      .toString(),
                  v);
        EXPECT_EQ(b.exec(QStringLiteral("SELECT ? AS v"), Params(QVariantList{v})).value(0).toString(), v);
        Params bounded(QVariantList{v});
        bounded.bounded = true;
        EXPECT_EQ(b.exec(QStringLiteral("SELECT ID FROM T_WROGI WHERE T = ?"), bounded).value(0).toInt(), i);
        Transaction t(c);
        EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_WROGI WHERE T = ? AND ID = ?"),
                         Params(QVariantList{v, i}))
                      .value(0)
                      .toInt(),
                  1);
    }
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_WARTOWNIK")).value(0).toInt(), 0);
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_LICZNIK")).value(0).toInt(), 0);
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_WROGI")).value(0).toInt(), int(values.size()));

    // NUL: PostgreSQL text can't hold it and SQLite would end the statement
    // or a pattern there: both refuse the statement whole, before it runs,
    // on every way in.
    const QString nul = QStringLiteral("przed") + QChar(u'\0') + QStringLiteral("'; ") + drop;
    Params bounded(QVariantList{nul});
    bounded.bounded = true;
    const std::function<void()> ways[] = {
        [&] { c.exec(QStringLiteral("INSERT INTO T_WROGI (ID, T) VALUES (100, ?)"), Params(QVariantList{nul})); },
        [&] { c.exec(QStringLiteral("INSERT INTO T_WROGI (ID, T) VALUES (100, :t)"), Params(QVariantMap{{QStringLiteral("t"), nul}})); },
        [&] { c.exec(QStringLiteral("INSERT INTO T_WROGI (ID, T) VALUES (100, ?)"), Params(QVariantList{QChar()})); },
        [&] { b.exec(QStringLiteral("SELECT ID FROM T_WROGI WHERE T LIKE ?"), bounded); },
        [&] { b.forEachRow(QStringLiteral("SELECT ID FROM T_WROGI WHERE T = ?"), Params(QVariantList{nul}), [](const qx::db::RowView&) {}); },
        [&] { c.exec(QStringLiteral("SELECT 'a") + QChar(u'\0') + QStringLiteral("'")); },
        [&] {
            Transaction t(c);
            c.exec(QStringLiteral("INSERT INTO T_WROGI (ID, T) VALUES (100, ?)"), Params(QVariantList{nul}));
        },
    };
    for (size_t i = 0; i < std::size(ways); ++i) {
        const DbError e = qx::db::test::errorOf(ways[i]);
        EXPECT_EQ(e.kind(), ErrorKind::Other) << i;
        EXPECT_EQ(e.message(), QStringLiteral("Tekst zawiera znak NUL (kod 0), którego baza danych PostgreSQL nie "
                                              "przechowuje; polecenie nie zostało wykonane."))
            << i << " " << e.message().toStdString();
    }
    EXPECT_EQ(c.exec(QStringLiteral("SELECT COUNT(*) FROM T_WROGI WHERE ID = 100")).value(0).toInt(), 0);
}

// Values keep their types on the way in and out: what the statement's text
// used to say of them (an integer, a numeric, a boolean, a moment) and what
// the columns give back.
TEST_P(ExecTest, ValuesComeBackAsTyped)
{
    Connection& c = edit();
    c.exec(QStringLiteral("CREATE TABLE T_TYPY (I INTEGER, B BIGINT, K NUMERIC(15,2), D DATE, F SMALLINT, T TEXT, "
                          "R %1)")
               .arg(GetParam() == Engine::PostgreSQL ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")));
    const QByteArray bytes("a\0b\\'\xff", 6);
    c.exec(QStringLiteral("INSERT INTO T_TYPY VALUES (?, ?, ?, ?, ?, ?, ?)"),
           Params(QVariantList{7, qlonglong(9000000000), 12.5, QDate(2024, 2, 29), short(3), QString(), bytes}));
    Result r = c.exec(QStringLiteral("SELECT I, B, K, D, F, T, R FROM T_TYPY WHERE I = ? AND B = ? AND K = ? AND D = ?"),
                      Params(QVariantList{7, qlonglong(9000000000), 12.5, QDate(2024, 2, 29)}));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 7);
    EXPECT_EQ(r.value(1).toLongLong(), 9000000000);
    EXPECT_DOUBLE_EQ(r.value(2).toDouble(), 12.5);
    EXPECT_EQ(r.value(3).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(r.value(4).toInt(), 3);
    EXPECT_EQ(r.value(5).toString(), QString());
    EXPECT_EQ(r.value(6).toByteArray(), bytes);
    if (GetParam() != Engine::PostgreSQL)
        return;
    EXPECT_FALSE(r.value(5).isNull());   // a null QString was always an empty text here
    EXPECT_EQ(r.value(0).metaType().id(), QMetaType::Int);
    EXPECT_EQ(r.value(2).metaType().id(), QMetaType::Double);
    EXPECT_EQ(r.value(3).metaType().id(), QMetaType::QDate);
    Result v = c.exec(QStringLiteral("SELECT ?, ?, ?, ?, ?, ?, ? + 1, ?"),
                      Params(QVariantList{5, qlonglong(5000000000), 1.5, true, QStringLiteral("t"),
                                          QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC), 2.0,
                                          QVariant(QMetaType(QMetaType::Int))}));
    EXPECT_EQ(v.value(0).metaType().id(), QMetaType::Int);
    EXPECT_EQ(v.value(1).toLongLong(), 5000000000);
    EXPECT_EQ(v.value(2).metaType().id(), QMetaType::Double);
    EXPECT_EQ(v.value(3).metaType().id(), QMetaType::Bool);
    EXPECT_TRUE(v.value(3).toBool());
    EXPECT_EQ(v.value(4).metaType().id(), QMetaType::QString);
    EXPECT_EQ(v.value(5).toDateTime(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC));
    EXPECT_EQ(v.value(6).toInt(), 3);
    EXPECT_TRUE(v.value(7).isNull());
    // Untyped values where the server can't tell the type read as texts.
    EXPECT_TRUE(c.exec(QStringLiteral("SELECT ? IS NULL, ? IS NULL"), Params(QVariantList{QVariant(), QStringLiteral("x")}))
                    .value(0)
                    .toBool());
}

INSTANTIATE_TEST_SUITE_P(Db, ExecTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

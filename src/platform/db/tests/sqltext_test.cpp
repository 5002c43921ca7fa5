// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/sqltext.h"
#include <gtest/gtest.h>

using namespace qx::db;

namespace {
void registerEcho()
{
    ProcedureRegistry::instance().add(QStringLiteral("qx_echo"),
                                      [](Connection&, const QVariantList&) { return Result(); });
}

ErrorKind callError(const QString& text, const Params& params = {})
{
    try {
        sql::parseProcedureCall(text, params);
    } catch (const DbError& e) {
        return e.kind();
    }
    return ErrorKind::Other;
}
} // namespace

TEST(SqlTextTest, SplitsScriptsOutsideLiteralsAndComments)
{
    const QString script = QStringLiteral(
        "CREATE TABLE A (X TEXT DEFAULT 'a;b'); -- koniec; tu\n"
        "/* komentarz; /* zagnieżdżony; */ dalej; */ INSERT INTO A VALUES ('it''s; ok');\n"
        "CREATE FUNCTION F() RETURNS INT LANGUAGE sql AS $$ SELECT 1; $$;\n"
        "SELECT \"a;b\" FROM A;;  \n-- sam komentarz\n");
    const QStringList parts = sql::splitStatements(script);
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0], QStringLiteral("CREATE TABLE A (X TEXT DEFAULT 'a;b')"));
    EXPECT_TRUE(parts[1].endsWith(QStringLiteral("INSERT INTO A VALUES ('it''s; ok')")));
    EXPECT_EQ(parts[2], QStringLiteral("CREATE FUNCTION F() RETURNS INT LANGUAGE sql AS $$ SELECT 1; $$"));
    EXPECT_EQ(parts[3], QStringLiteral("SELECT \"a;b\" FROM A"));
}

TEST(SqlTextTest, KeepsTriggerBodiesWhole)
{
    const QStringList parts = sql::splitStatements(QStringLiteral(
        "CREATE TRIGGER T AFTER INSERT ON A BEGIN UPDATE B SET N = CASE WHEN 1 THEN 2 END; "
        "DELETE FROM C; END; SELECT 1;"));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].endsWith(QStringLiteral("DELETE FROM C; END")));
}

TEST(SqlTextTest, SingleStatementRefusesASecondOne)
{
    EXPECT_EQ(sql::singleStatement(QStringLiteral("select 1;  -- ok\n")), QStringLiteral("select 1"));
    EXPECT_EQ(sql::singleStatement(QStringLiteral("select ';drop table x'")), QStringLiteral("select ';drop table x'"));
    try {
        sql::singleStatement(QStringLiteral("select 1; drop table x"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Syntax);
        EXPECT_TRUE(e.message().contains(QStringLiteral("więcej niż jedną instrukcję")));
    }
}

TEST(SqlTextTest, FindsPlaceholdersOutsideLiterals)
{
    const QString s = QStringLiteral("SELECT :a, ':b', x::date, \"c:d\" -- :e\n FROM t WHERE y = :a AND z = :f_1");
    EXPECT_EQ(sql::namedPlaceholders(s), (QStringList{QStringLiteral("a"), QStringLiteral("f_1")}));
    EXPECT_EQ(sql::positionalPlaceholderCount(QStringLiteral("SELECT ?, '?', \"?\" /* ? */ WHERE a = ?")), 2);
}

TEST(SqlTextTest, PutsLiteralsOnlyInPlaceOfPlaceholders)
{
    const auto lit = [](const QVariant& v) { return u'<' + v.toString() + u'>'; };
    EXPECT_EQ(sql::withLiterals(QStringLiteral("SELECT :a, ':a', x::date, \"c:a\" -- :a\n WHERE y = :a /* ? */"),
                                Params{QVariantMap{{QStringLiteral("a"), 1}}}, lit)
                  .toStdString(),
              "SELECT <1>, ':a', x::date, \"c:a\" -- :a\n WHERE y = <1> /* ? */");
    Params p(QVariantList{QStringLiteral("x"), 2});
    EXPECT_EQ(sql::withLiterals(QStringLiteral("VALUES (?, '?', ?)"), p, lit), QStringLiteral("VALUES (<x>, '?', <2>)"));
    try {
        sql::withLiterals(QStringLiteral("SELECT :a, :b"), Params{QVariantMap{{QStringLiteral("a"), 1}}}, lit);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Syntax);
        EXPECT_TRUE(e.message().contains(QStringLiteral(":b")));
    }
    EXPECT_THROW(sql::withLiterals(QStringLiteral("SELECT ?, ?"), Params(QVariantList{1}), lit), DbError);
}

TEST(SqlTextTest, NumbersPlaceholdersForAPreparedStatement)
{
    struct Case {
        const char* sql;
        Params params;
        const char* text;
        QVariantList values;
    };
    const QVariantMap ab{{QStringLiteral("a"), 1}, {QStringLiteral(":b"), QStringLiteral("x")}};
    const Case cases[] = {
        // a repeated name keeps its first number; literals, casts and comments stay
        {"SELECT :b, ':a', x::date -- :a\n WHERE y = :a OR z = :b /* :a */ AND w > :a", Params(ab),
         "SELECT $1, ':a', x::date -- :a\n WHERE y = $2 OR z = $1 /* :a */ AND w > $2",
         {QStringLiteral("x"), 1}},
        {"VALUES (?, '?', ?)", Params(QVariantList{QStringLiteral("x"), 2}), "VALUES ($1, '?', $2)",
         {QStringLiteral("x"), 2}},
        {"SELECT 1", Params(), "SELECT 1", {}},
    };
    for (const Case& c : cases) {
        const sql::Numbered n = sql::withNumberedParameters(QString::fromUtf8(c.sql), c.params);
        EXPECT_EQ(n.text.toStdString(), c.text);
        EXPECT_EQ(n.values, c.values) << c.sql;
    }
    // A text run before takes this run's values, and still wants them all.
    const QString again = QString::fromUtf8(cases[0].sql);
    const sql::Numbered n =
        sql::withNumberedParameters(again, Params(QVariantMap{{QStringLiteral("a"), 5}, {QStringLiteral("b"), QStringLiteral("y")}}));
    EXPECT_EQ(n.values, (QVariantList{QStringLiteral("y"), 5}));
    EXPECT_THROW(sql::withNumberedParameters(again, Params(QVariantMap{{QStringLiteral("a"), 5}})), DbError);
    EXPECT_THROW(sql::withNumberedParameters(QStringLiteral("SELECT :a, :c"), Params(ab)), DbError);
    EXPECT_THROW(sql::withNumberedParameters(QStringLiteral("SELECT ?, ?"), Params(QVariantList{1})), DbError);
}

// E'...' strings take backslash escapes: \' does not end them, so what
// follows is still inside the literal, and what follows its real end is not.
TEST(SqlTextTest, BackslashEscapesOnlyInEStrings)
{
    EXPECT_EQ(sql::singleStatement(QStringLiteral("select E'it\\'s; still one'")),
              QStringLiteral("select E'it\\'s; still one'"));
    EXPECT_EQ(sql::singleStatement(QStringLiteral("select e'\\\\'")), QStringLiteral("select e'\\\\'"));
    // Read without the escape the literal would run on to the last quote
    // and hide the second statement.
    EXPECT_THROW(sql::singleStatement(QStringLiteral("select E'x\\''; drop table t; --'")), DbError);
    EXPECT_EQ(sql::namedPlaceholders(QStringLiteral("select E'\\':a', :b")), QStringList{QStringLiteral("b")});
    EXPECT_EQ(sql::positionalPlaceholderCount(QStringLiteral("select E'\\'?', ?, e'?\\\\', ?")), 2);
    // A plain literal has no escapes: its backslash is a character, the quote ends it.
    EXPECT_EQ(sql::namedPlaceholders(QStringLiteral("select '\\', :a, some'x'")), QStringList{QStringLiteral("a")});
    EXPECT_THROW(sql::singleStatement(QStringLiteral("select 'x\\'; drop table t; --'")), DbError);
}

TEST(SqlTextTest, RefusesChangesOfStandardStrings)
{
    for (const char* text : {
             "SET standard_conforming_strings = off",
             "set session Standard_Conforming_Strings to off",
             "SET LOCAL standard_conforming_strings = 'off'",
             "SET /* c */ \"standard_conforming_strings\" = off",
             "RESET standard_conforming_strings",
             "ALTER DATABASE x SET standard_conforming_strings = off",
             "select set_config('standard_conforming_strings', 'off', false)",
             "select pg_catalog.set_config(?, 'off', false)",
             "select set_config(:name, 'off', false)",
             "select set_config(E'standard_conforming_strings', 'off', false)",
             "select set_config('standard_' || 'conforming_strings', 'off', false)",
             "select SET_CONFIG(lower('STANDARD_CONFORMING_STRINGS'), 'off', false)",
             "update pg_settings set setting = 'off' where name = 'standard_conforming_strings'",
             "update pg_catalog.pg_settings set setting = ? where name = ?",
         }) {
        try {
            sql::refuseStringSettingChange(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Other) << text;
            EXPECT_TRUE(e.message().contains(QStringLiteral("standard_conforming_strings"))) << text;
        }
    }
    for (const char* text : {
             "SHOW standard_conforming_strings",
             "select current_setting('standard_conforming_strings')",
             "select name, setting from pg_settings where name = 'standard_conforming_strings'",
             "select set_config('application_name', 'x', false)",
             "SET lock_timeout = 5",
             "select 1 -- set standard_conforming_strings = off",
             "insert into notatki values ('set_config')",
         })
        EXPECT_NO_THROW(sql::refuseStringSettingChange(QString::fromUtf8(text))) << text;
}

TEST(SqlTextTest, TextLiteralDoublesApostrophes)
{
    EXPECT_EQ(sql::textLiteral(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(sql::textLiteral(QString()), QStringLiteral("''"));
    EXPECT_EQ(sql::textLiteral(QStringLiteral("'; drop table x; --")), QStringLiteral("'''; drop table x; --'"));
    EXPECT_EQ(sql::textLiteral(QStringLiteral("Łódź")), QStringLiteral("'Łódź'"));
}

TEST(SqlTextTest, ValidatesIdentifiers)
{
    EXPECT_TRUE(sql::isIdentifier(QStringLiteral("RV_ZAPIS")));
    EXPECT_TRUE(sql::isIdentifier(QStringLiteral("public.rv_zapis")));
    for (const char* bad : {"", "1A", "A B", "A;DROP", "A\"", "a.b.c", "A--", "ZAŻÓŁĆ"})
        EXPECT_FALSE(sql::isIdentifier(QString::fromUtf8(bad))) << bad;
}

TEST(ProcedureCallTest, ParsesLiteralArgumentsUnchanged)
{
    registerEcho();
    Params params(QVariantMap{{QStringLiteral("kto"), QStringLiteral("Zoś'ka")}});
    const auto call = sql::parseProcedureCall(
        QStringLiteral("EXEC dbo.QX_ECHO;1 12, -3.5, 'it''s -- ; % _ \\ ok', NULL, :kto, N'ąę', +7"), params);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->name, QStringLiteral("QX_ECHO"));
    ASSERT_EQ(call->arguments.size(), 7);
    EXPECT_EQ(call->arguments[0].toLongLong(), 12);
    EXPECT_DOUBLE_EQ(call->arguments[1].toDouble(), -3.5);
    EXPECT_EQ(call->arguments[2].toString(), QStringLiteral("it's -- ; % _ \\ ok"));
    EXPECT_TRUE(call->arguments[3].isNull());
    EXPECT_EQ(call->arguments[4].toString(), QStringLiteral("Zoś'ka"));
    EXPECT_EQ(call->arguments[5].toString(), QStringLiteral("ąę"));
    EXPECT_EQ(call->arguments[6].toLongLong(), 7);
}

TEST(ProcedureCallTest, RecognisesCallsWithoutExec)
{
    registerEcho();
    EXPECT_TRUE(sql::parseProcedureCall(QStringLiteral("qx_echo"), {}).has_value());
    EXPECT_TRUE(sql::parseProcedureCall(QStringLiteral("  qx_echo 5;"), {}).has_value());
    EXPECT_FALSE(sql::parseProcedureCall(QStringLiteral("select 1"), {}).has_value());
    EXPECT_FALSE(sql::parseProcedureCall(QStringLiteral("qx_echo(5)"), {}).has_value());
}

TEST(ProcedureCallTest, RefusesWhatIsNotALiteral)
{
    registerEcho();
    EXPECT_EQ(callError(QStringLiteral("exec qx_nie_ma 1")), ErrorKind::UnknownProcedure);
    for (const char* bad : {"exec qx_echo 1; drop table x", "exec qx_echo 'a' 'b'", "exec qx_echo 'a",
                            "exec qx_echo (select 1)", "exec qx_echo 1,", "exec qx_echo 12abc",
                            "exec qx_echo :brak", "exec qx_echo ?", "exec qx_echo x", "exec",
                            "exec qx_echo 1 -- komentarz\n; select 2",
                            "exec qx_echo 99999999999999999999999"})
        EXPECT_EQ(callError(QString::fromUtf8(bad)), ErrorKind::Syntax) << bad;
    try {
        sql::parseProcedureCall(QStringLiteral("exec qx_nie_ma"), {});
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Brak procedury qx_nie_ma")));
    }
}

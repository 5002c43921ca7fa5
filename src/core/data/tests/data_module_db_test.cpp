// SPDX-License-Identifier: GPL-3.0-or-later
// The data module's statements, identifiers, look-ups and connections on both engines.
#include "core/common/sql_literals.h"
#include "core/data/program_procedures.h"
#include "core/data/query.h"
#include "core/data/row_binding.h"
#include "core/data/scoped.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "data_test_fixture.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/sqltext.h"
#include "support/server_session.h"

namespace {

using qx::Tex;

// Runs the data module's statement, look-up and connection helpers against a real database, once
// for each engine the suites are instantiated with. Tests work through `dm` and rely on qxt_rows
// starting with three rows, ids 1 to 3; other tables and record types are added by the test that
// needs them. Results are read back through datasets, Tex readers or the raw connection, so that a
// write and its check can take different routes. A second fixture further down repeats the checks
// on awkward texts after changing a database default.
class DataModuleDb : public qx::test::DataModuleTest {};

TEST_P(DataModuleDb, ExecSqlRunsOnTheReadingConnectionAndPassesErrors)
{
    // The update and the select that checks it go through the same call; giving it a dataset
    // leaves the rows of the select there.
    dm->ExecSql(QStringLiteral("update qxt_rows set name = 'zmieniony' where id = 1"));
    qx::TDataSet ds;
    dm->ExecSql(QStringLiteral("select name from qxt_rows where id = 1"), &ds);
    ASSERT_TRUE(ds.Active());
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("zmieniony"));
    EXPECT_THROW(dm->ExecSql(QStringLiteral("update qxt_missing set x = 1")), qx::db::DbError);
}

// A failing statement is reported to the hooks with its error before the
// caller receives it; one that succeeds is not.
TEST_P(DataModuleDb, FailedStatementReachesTheFailureHookWithItsError)
{
    QStringList failed;
    int completed = 0;
    // The handler receives the base exception type, so the cast checks that the original DbError
    // arrives and not a copy reduced to its base.
    qx::StatementHooks().executeFailed = [&](const QString& sql, const std::exception& e) {
        failed << sql;
        EXPECT_NE(dynamic_cast<const qx::db::DbError*>(&e), nullptr);
    };
    qx::StatementHooks().executeComplete = [&] { ++completed; };
    dm->ExecSql(QStringLiteral("select name from qxt_rows where id = 1"));
    EXPECT_THROW(dm->ExecSql(QStringLiteral("update qxt_missing set x = 1")), qx::db::DbError);
    // Both hooks hold references to locals of this test, so they are cleared before those locals
    // go away.
    qx::StatementHooks() = {};
    EXPECT_EQ(failed, QStringList{QStringLiteral("update qxt_missing set x = 1")});
    // The failing statement counts too: one select that worked and one update that threw make 2,
    // so completion is reported either way.
    EXPECT_EQ(completed, 2);
}

TEST_P(DataModuleDb, NewIdGivesConsecutiveDistinctIdentifiers)
{
    const int first = dm->NewId(12);
    const int second = dm->NewId(12);
    const int third = dm->NewId(12);
    // No start value is assumed beyond being positive. The later numbers are checked relative to
    // it, so 1, 2, 3 passes and so does 101, 102, 103.
    EXPECT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, second + 1);
    const int other = dm->NewId(13);
    EXPECT_GT(other, 0);
    EXPECT_EQ(dm->NewId(12), third + 1);   // tables count on their own
}

TEST_P(DataModuleDb, DateParametersRoundTripAndNullReplacesADate)
{
    qx::TCommand command(&dm->EditConnection);
    command.CommandText = QStringLiteral("insert into qxt_rows (id, day) values (10, :d)");
    // One parameter serves both inserts. Only the command text and the value change in between, so
    // `:d` is bound from the same entry each time.
    qx::TParameter& p = command.AddParameter(QStringLiteral("d"));
    qx::TDataM::SetDateParam(p, QDate(2024, 2, 29));
    command.Execute();
    command.CommandText = QStringLiteral("insert into qxt_rows (id, day) values (11, :d)");
    qx::TDataM::SetDateParamOrNull(p, QDate());
    command.Execute();

    QDate day;
    auto ds = qx::SelectInto(nullptr, QStringLiteral("select day from qxt_rows where id = 10"),
                             QStringLiteral("D"), &day);
    EXPECT_EQ(day, QDate(2024, 2, 29));
    // Null is tested in SQL because reading the day into a variable can hide it: the walk over
    // qxt_rows below expects 1900-01-01 for a null day.
    Tex q(QStringLiteral("select count(*) from qxt_rows where id = 11 and day is null"));
    EXPECT_EQ(q.Field(0).AsInteger(), 1);
}

TEST_P(DataModuleDb, SelectIntoWithoutRowLeavesTheVariables)
{
    // Start values that no row holds, so any write to the variables would show. The null dataset
    // is how the caller learns that there was no row.
    int id = 77;
    QString name = QStringLiteral("bez zmian");
    auto ds = qx::SelectInto(nullptr, QStringLiteral("select id, name from qxt_rows where id < 0"),
                             QStringLiteral("IA"), &id, &name);
    EXPECT_EQ(ds, nullptr);
    EXPECT_EQ(id, 77);
    EXPECT_EQ(name, QStringLiteral("bez zmian"));
}

TEST_P(DataModuleDb, SelectIntoAndFetchNextWalkEveryRow)
{
    int id = 0;
    QString name;
    qint64 amount = -1;
    int flag = 9;
    QDate day;
    QList<int> ids;
    QStringList names;
    QList<int> flags;
    // Letters and pointers pair up in order, five of each, and the FetchNext call below repeats
    // the same pairing.
    auto ds = qx::SelectInto(nullptr,
                             QStringLiteral("select id, name, amount, flag, day from qxt_rows order by id"),
                             QStringLiteral("IAINd"), &id, &name, &amount, &flag, &day);
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(day, QDate(2024, 1, 1));
    // SelectInto has already loaded the first row, so the body must run before the first fetch; a
    // plain while loop would lose id 1.
    do {
        ids << id;
        names << name;
        flags << flag;
        // Row 2 must overwrite what row 1 left behind: its day is NULL and arrives as 1900-01-01
        // instead of staying at 2024-01-01.
        if (id == 2) {
            EXPECT_EQ(amount, 0);
            EXPECT_EQ(day, QDate(1900, 1, 1));
        }
    } while (qx::FetchNext(ds, QStringLiteral("IAINd"), &id, &name, &amount, &flag, &day));
    // The fetch that finds no more rows also sets ds to null. A further FetchNext on that null
    // dataset, at the end of the test, has to return false.
    EXPECT_EQ(ds, nullptr);
    EXPECT_EQ(ids, QList<int>({1, 2, 3}));
    EXPECT_EQ(names, QStringList({"jeden", "dwa", "trzy"}));
    EXPECT_EQ(flags, QList<int>({1, 0, -1}));
    EXPECT_EQ(id, 3);   // the last row's values stay
    EXPECT_EQ(day, QDate(2013, 3, 31));
    EXPECT_FALSE(qx::FetchNext(ds, QStringLiteral("I"), &id));
}

TEST_P(DataModuleDb, SelectIntoBindsParametersAndPassesErrors)
{
    // The doubled apostrophe is SQL quoting, so the stored name is O'Brien. The bound value below
    // has a single one, because parameters take no quoting.
    exec("insert into qxt_rows (id, name) values (20, 'O''Brien')");
    int id = 0;
    auto ds = qx::SelectInto(nullptr, QStringLiteral("select id from qxt_rows where name = :n"),
                             qx::db::Params(QVariantMap{{QStringLiteral("n"), QStringLiteral("O'Brien")}}),
                             QStringLiteral("I"), &id);
    EXPECT_NE(ds, nullptr);
    EXPECT_EQ(id, 20);
    EXPECT_THROW(qx::SelectInto(nullptr, QStringLiteral("select x from qxt_missing"),
                                QStringLiteral("I"), &id),
                 qx::db::DbError);
    QString name;
    auto edit = qx::SelectIntoEdit(&dm->EditCommand, QStringLiteral("select name from qxt_rows where id = 3"),
                                   QStringLiteral("S"), &name);
    EXPECT_NE(edit, nullptr);
    EXPECT_EQ(name, QStringLiteral("trzy"));
}

TEST_P(DataModuleDb, JoinFieldValuesBuildsIdentifierLists)
{
    exec("create table qxt_ids (ord integer, v integer)");
    exec("insert into qxt_ids values (1, 5)");
    exec("insert into qxt_ids values (2, null)");
    exec("insert into qxt_ids values (3, 7)");
    qx::TDataSet ds;
    ds.Connection = &dm->EditConnection;
    ds.CommandText = QStringLiteral("select v from qxt_ids order by ord");
    ds.Open();
    const QString v = QStringLiteral("v");
    // The prefix already holds an element, so a separator precedes each number: "0", then ",5",
    // then ",7", with the null row skipped.
    EXPECT_EQ(qx::TDataM::JoinFieldValues(ds, v, "0", ",", "", "yyyy-MM-dd"), QStringLiteral("0,5,7"));
    // Walked to its end, the dataset starts again from its first row.
    EXPECT_EQ(qx::TDataM::JoinFieldValues(ds, v, "(0", ",", ")", "yyyy-MM-dd"), QStringLiteral("(0,5,7)"));
    // With no rows only prefix and suffix remain. Because the prefix carries a 0, the result `(0)`
    // still works as the list of an SQL `in`.
    ds.CommandText = QStringLiteral("select v from qxt_ids where ord > 100");
    ds.Open();
    EXPECT_EQ(qx::TDataM::JoinFieldValues(ds, v, "(0", ",", ")", "yyyy-MM-dd"), QStringLiteral("(0)"));
}

// Dates differ from the integers of the previous test: the first one gets no separator, so the
// prefix "[" leads to "[01.01.2024" and not to "[; 01.01.2024".
TEST_P(DataModuleDb, JoinFieldValuesWritesDatesWithoutALeadingSeparator)
{
    qx::TDataSet ds;
    ds.Connection = &dm->EditConnection;
    ds.CommandText = QStringLiteral("select day from qxt_rows order by id");
    ds.Open();
    // Rows: 2024-01-01, NULL (skipped, but the running separator is set), 2013-03-31.
    EXPECT_EQ(qx::TDataM::JoinFieldValues(ds, "day", "[", "; ", "]", "dd.MM.yyyy"),
              QStringLiteral("[01.01.2024; 31.03.2013]"));
}

TEST_P(DataModuleDb, CollectNumbersMarksMissingNumbers)
{
    exec("create table qxt_docs (ord integer, nr varchar(20))");
    exec("insert into qxt_docs values (1, 'FV/1/2024')");
    exec("insert into qxt_docs values (2, '')");
    exec("insert into qxt_docs values (3, null)");
    qx::TDataSet ds;
    ds.Connection = &dm->EditConnection;
    ds.CommandText = QStringLiteral("select nr from qxt_docs order by ord");
    ds.Open();
    // The list starts with an entry to show that collecting appends: one old entry and three rows
    // give four. An empty number and a null one both become the marker instead of being skipped,
    // so the entries still match the rows one to one.
    QStringList list{QStringLiteral("było")};
    qx::TDataM::CollectNumbers(ds, QStringLiteral("nr"), list);
    EXPECT_EQ(list, QStringList({"było", "FV/1/2024", "[brak numeru]", "[brak numeru]"}));
}

TEST_P(DataModuleDb, KeySelectSelectsTheKeysOfTheType)
{
    dodajTyp(TypPkd);
    exec("insert into qxt_pkd (id, kod) values (41, '62.01.Z')");
    exec("insert into qxt_pkd (id, kod) values (42, '69.20.Z')");
    // Each entry of the list becomes a bound parameter, numbered from k1, and the space before 99
    // is dropped. This type's keys are bound as numbers. No row has id 99, so the query returns 41
    // and 42.
    const auto keys = dm->KeySelect(TypPkd, QStringLiteral("41,42, 99"));
    EXPECT_EQ(keys.Sql, QStringLiteral("select id from qxt_pkd where id in ( :k1,:k2,:k3)"));
    EXPECT_EQ(keys.Parametry, (QVariantMap{{"k1", 41LL}, {"k2", 42LL}, {"k3", 99LL}}));
    Tex q(keys.Sql, keys.Parametry);
    EXPECT_EQ(q.ColumnToList(), QStringList({"41", "42"}));

    qx::RecordingPresenter presenter;
    // An unknown type gives an empty statement instead of an exception, so a caller has to check
    // Sql before running it.
    EXPECT_EQ(dm->KeySelect(7777, QStringLiteral("1")).Sql, QString());
    ASSERT_EQ(presenter.messages().size(), 1);   // the registry reports the unknown type
    EXPECT_EQ(presenter.messages().at(0).text, QStringLiteral("Brak browsera ID = 7777"));
}

// Values from outside: apostrophes, comment and statement marks, LIKE
// wildcards and backslashes stay values and run nothing else.
const QStringList kHostileValues = {
    QStringLiteral("x'; drop table qxt_rows; --"),
    QStringLiteral("O'Brien"),
    QStringLiteral("a -- b"),
    QStringLiteral("a; delete from qxt_rows"),
    QStringLiteral("100%"),
    QStringLiteral("a_b"),
    QStringLiteral("C:\\dir\\plik\\"),
    QStringLiteral("\\'; drop table qxt_rows; --"),
    QStringLiteral("') or ('1'='1"),
};

TEST_P(DataModuleDb, HostileValuesStayValues)
{
    dodajTyp(TypKraju);
    for (const QString& value : kHostileValues) {
        SCOPED_TRACE(value.toStdString());
        qx::TCommand insert(&dm->EditConnection);
        insert.CommandText = QStringLiteral("insert into qxt_kraje (sym_kraju, nazwa) values (:s, :n)");
        insert.AddParameter(QStringLiteral("s"), value);
        // The name differs from the key by one "!", so getting it back proves that the row was
        // found, and not that the key was merely echoed.
        insert.AddParameter(QStringLiteral("n"), value + QStringLiteral("!"));
        insert.Execute();

        // The layer's literal gives the value back unchanged.
        Tex literal(QStringLiteral("select ") + qx::db::sql::textLiteral(value));
        ASSERT_FALSE(literal.Eof());
        EXPECT_EQ(literal.Field(0).AsString(), value);

        // SelectFieldOf binds the key.
        EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("nazwa"), TypKraju, value), value + QStringLiteral("!"));

        // KeySelect keeps the list to values: the hostile text finds itself only.
        const auto keySelect = dm->KeySelect(TypKraju, value);
        QStringList found;
        for (auto keys = edit().exec(keySelect.Sql, keySelect.Parametry); !keys.eof(); keys.next())
            found << keys.value(0).toString();
        // Rows of earlier passes are still in the table, so a key that matched more than itself
        // would show up here. An empty result is accepted too, since a text with list or quote
        // marks may be read as a different key.
        EXPECT_TRUE(found.isEmpty() || found == QStringList{value}) << keySelect.Sql.toStdString();
    }
    // Several of the values carry a drop or delete aimed at qxt_rows, so the table and its three
    // rows serve as the witness that none of them ran.
    EXPECT_TRUE(tableExists(QStringLiteral("qxt_rows")));
    Tex count(QStringLiteral("select count(*) from qxt_rows"));
    EXPECT_EQ(count.Field(0).AsInteger(), 3);
}

TEST_P(DataModuleDb, KeySelectKeepsNumbersAndQuotedTexts)
{
    dodajTyp(TypKraju);
    exec("insert into qxt_kraje (sym_kraju, nazwa) values ('PL', 'Polska')");
    exec("insert into qxt_kraje (sym_kraju, nazwa) values ('a,b', 'z przecinkiem')");
    // A comma inside quotes doesn't split, and a doubled apostrophe stands for one. The text
    // therefore gives three entries: PL, then `a,b`, then X'X.
    const auto keys = dm->KeySelect(TypKraju, QStringLiteral("'PL','a,b', 'X''X'"));
    EXPECT_EQ(keys.Sql, QStringLiteral("select sym_kraju from qxt_kraje where sym_kraju in ( :k1,:k2,:k3)"));
    EXPECT_EQ(keys.Parametry, (QVariantMap{{"k1", "PL"}, {"k2", "a,b"}, {"k3", "X'X"}}));
    // KeySelect sets no order, so the test appends one to get a fixed result. X'X is bound as well
    // but matches no row.
    Tex q(keys.Sql + QStringLiteral(" order by sym_kraju"), keys.Parametry);
    EXPECT_EQ(q.ColumnToList(), QStringList({"PL", "a,b"}));
}

TEST_P(DataModuleDb, ObjectExistsForTablesAndViewsByBoundName)
{
    exec("create view qxt_view as select id from qxt_rows");
    EXPECT_TRUE(dm->ObjectExists(dm->BrowseConnection, {}, QStringLiteral("qxt_rows")));
    // The view was created in lower case, so this look-up shows that names are compared without
    // regard to case.
    EXPECT_TRUE(dm->ObjectExists(dm->BrowseConnection, {}, QStringLiteral("QXT_VIEW")));
    EXPECT_TRUE(dm->ObjectExists(dm->BrowseConnection, testDatabase().profile().databaseName(),
                                 QStringLiteral("qxt_rows")));
    EXPECT_FALSE(dm->ObjectExists(dm->BrowseConnection, {}, QStringLiteral("qxt_nothing")));
    // The whole text is bound as one name. The added condition is part of that name, and no object
    // is called so.
    EXPECT_FALSE(dm->ObjectExists(dm->BrowseConnection, {}, QStringLiteral("qxt_rows' or '1'='1")));
    // The table exists in the current database, but the look-up names another one, so the answer
    // must be false.
    EXPECT_FALSE(dm->ObjectExists(dm->BrowseConnection, QStringLiteral("inna_baza"),
                                  QStringLiteral("qxt_rows")));
}

TEST_P(DataModuleDb, ListSqlServersRunsNoQueryOnAFilledList)
{
    int calls = 0;
    // Puts the procedure registered below in the place of the one ListSqlServers calls, so that
    // `calls` counts how often the list is really queried.
    qx::PodstawionaProcedura lista(QStringLiteral("RV_ListaMSSQLServer"), QStringLiteral("QX_TEST_ListaSerwerow"));
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_ListaSerwerow"), [&calls](qx::db::Connection& c, const QVariantList&) {
            ++calls;
            return qx::db::Result::fromRows({QStringLiteral("Nazwa")},
                                            {{c.database().profile().serverName()}});
        });
    QStringList filled{QStringLiteral("ręcznie")};
    dm->ListSqlServers(filled);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(filled, QStringList{QStringLiteral("ręcznie")});

    QStringList empty;
    dm->ListSqlServers(empty);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(empty, QStringList{testDatabase().profile().serverName()});
    qx::TDataM restore;   // puts the module's own procedure back
    // Constructing `restore` made it the global data module, so the fixture's own module has to be
    // set again.
    qx::DataM = dm.get();
}

TEST_P(DataModuleDb, ListDatabasesNamesTheSessionsDatabase)
{
    QStringList list;
    dm->ListDatabases(list, 5, dm->BrowseConnection);
    // A server may hold other databases as well, so the test asks for membership and not for an
    // exact list.
    EXPECT_TRUE(list.contains(testDatabase().profile().databaseName())) << list.join(',').toStdString();
    // As with the servers, a list that already has an entry comes back unchanged.
    QStringList filled{QStringLiteral("x")};
    dm->ListDatabases(filled, 5, dm->BrowseConnection);
    EXPECT_EQ(filled, QStringList{QStringLiteral("x")});
}

TEST_P(DataModuleDb, DatabaseRegisteredOpensAClosedConnection)
{
    qx::RecordingPresenter presenter;
    qx::TConnection connection;
    // Only the text and the options are set, and nothing is opened here. The check itself must
    // open the connection, and it leaves it open for the second call.
    connection.ConnectionString = testDatabase().profileText();
    connection.Options = testDatabase().options();
    EXPECT_TRUE(dm->DatabaseRegistered(connection, testDatabase().profile().databaseName()));
    EXPECT_TRUE(connection.Connected());
    // An unknown name is an ordinary false; neither an exception nor a message is expected.
    EXPECT_FALSE(dm->DatabaseRegistered(connection, QStringLiteral("qxt_nie_ma_takiej")));
    EXPECT_TRUE(presenter.messages().isEmpty());
}

TEST_P(DataModuleDb, ConnectToTheSessionsServerGivesAnOpenConnection)
{
    qx::RecordingPresenter presenter;
    const auto& profile = testDatabase().profile();
    auto connection = dm->ConnectTo(profile.serverName(), profile.databaseName());
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(connection->Connected());
    EXPECT_EQ(connection->CommandTimeout, 300);
    // Finding the three rows through the new connection proves that it reached the fixture's
    // database and not merely some open one.
    Tex q(*connection, QStringLiteral("select count(*) from qxt_rows"), -1);
    EXPECT_EQ(q.Field(0).AsInteger(), 3);
    EXPECT_TRUE(presenter.messages().isEmpty());
}

TEST_P(DataModuleDb, QuickCommandMakesAndFreesACommandOfItsOwn)
{
    // String 1 holds the session's profile. The new command opens a connection from it that is
    // separate from EditConnection.
    dm->ConnectionStrings.Set(1, testDatabase().profileText());
    qx::TCommand* command = nullptr;
    {
        qx::TQuickCommand quick(command);
        EXPECT_TRUE(quick.Owned);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command, quick.Command);
        ASSERT_NE(command->Connection, nullptr);
        EXPECT_NE(command->Connection, &dm->EditConnection);
        EXPECT_TRUE(command->Connection->Connected());
        EXPECT_EQ(command->CommandTimeout, 30);
        // The command has to be usable straight away, with no set-up by the caller beyond the
        // connection string.
        Tex q(*command, QStringLiteral("select count(*) from qxt_rows"));
        EXPECT_EQ(q.Field(0).AsInteger(), 3);
    }
    EXPECT_EQ(command, nullptr);   // freed, and not left pointing at it

    // With a command already in the variable the helper only borrows it. Nothing is created, and
    // leaving the block neither frees the command nor clears the variable.
    qx::TCommand mine(&dm->EditConnection);
    command = &mine;
    {
        qx::TQuickCommand quick(command);
        EXPECT_FALSE(quick.Owned);
        EXPECT_EQ(quick.Command, &mine);
    }
    EXPECT_EQ(command, &mine);
    EXPECT_EQ(mine.Connection, &dm->EditConnection);
}

TEST_P(DataModuleDb, QuickCommandOnTheSecondSlotWithoutTheSiblingsStringOpensTheSession)
{
    qx::TCommand* command = nullptr;
    // CreateCommand throws before the constructor assigns the variable, so it is still null
    // afterwards and the same variable can be used again below.
    EXPECT_THROW(qx::TQuickCommand(command, 1), qx::db::DbError);   // no session profile yet
    EXPECT_EQ(command, nullptr);

    dm->ConnectionStrings.Set(1, testDatabase().profileText());
    // The second slot has no string of its own here, so it falls back on string 1 and reads the
    // session's rows.
    qx::TQuickCommand quick(command, 1);
    Tex q(*quick.Command, QStringLiteral("select count(*) from qxt_rows"));
    EXPECT_EQ(q.Field(0).AsInteger(), 3);
}

// The server password reaches the connections the module opens itself on
// the session's server and role, and no other server.
TEST_P(DataModuleDb, OwnConnectionsGetTheSessionsSecretOnItsServerOnly)
{
    const QString secret = QStringLiteral("Sekret-sesji-9");
    dm->ConnectionStrings.Set(1, testDatabase().profileText());
    // The module takes the password from the options of BrowseConnection, so setting it there is
    // enough to follow it into the other connections.
    dm->BrowseConnection.Options.password = secret;
    const bool server = GetParam() == qx::db::Engine::PostgreSQL;
    const qx::db::ConnectionProfile own = testDatabase().profile();
    // Three copies each change one field of the session's profile, the port, the role or the host.
    // If one of them gets the password, the failing case names the field that was not compared.
    qx::db::ConnectionProfile port = own, user = own, host = own, file;
    port.port += 1;
    user.user = QStringLiteral("inny");
    host.host = QStringLiteral("inny.serwer.example");
    // On the SQLite run the copies become server profiles as well. They must still get no
    // password, because the session they differ from is not on a server.
    for (auto* p : {&port, &user, &host})
        p->engine = qx::db::Engine::PostgreSQL;
    file.sqlitePath = QStringLiteral("/tmp/inna.qxdb");
    const struct {
        const char* what;
        qx::db::ConnectionProfile profile;
        bool getsSecret;
    } cases[] = {
        {"the session's", own, server}, {"another port", port, false}, {"another role", user, false},
        {"another host", host, false},  {"a file", file, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qx::db::OpenOptions o = dm->OptionsFor(c.profile);
        // The password depends on the profile, while the application name is expected in every
        // case, including the file.
        EXPECT_EQ(o.password, c.getsSecret ? secret : QString());
        EXPECT_EQ(o.applicationName, qx::ProgramTitle);
    }
    // String 1 is the only one set, so both slots open on the session's database and must treat
    // the password alike.
    for (int slot : {0, 1}) {
        auto command = dm->CreateCommand(slot);
        ASSERT_TRUE(command->OwnedConnection);
        EXPECT_EQ(command->OwnedConnection->Options.password, server ? secret : QString());
    }
}

TEST_P(DataModuleDb, ConnectToRulenOpensTheSiblingsDatabaseFromSettings)
{
    const auto& profile = testDatabase().profile();
    // Answers the two settings that name server and database and returns the caller's default for
    // the rest, so any other setting looks unset.
    dm->ProgramSetting = [&](const QString& key, const QString& def) {
        if (key == QLatin1String("SerwerRulena"))
            return profile.serverName();
        if (key == QLatin1String("BazaRulena"))
            return profile.databaseName();
        return def;
    };
    qx::RecordingPresenter presenter;
    dm->ConnectToRulen();
    EXPECT_TRUE(presenter.messages().isEmpty());
    EXPECT_TRUE(dm->RulenConnection.Connected());
    EXPECT_EQ(dm->RulenConnection.CommandTimeout, 300);
    EXPECT_EQ(dm->RulenCommand.Connection, &dm->RulenConnection);
    EXPECT_FALSE(dm->ConnectionStrings[2].isEmpty());
    // The stored text is parsed and not compared as a whole, so the test depends on the database
    // it names and not on how the text is laid out.
    EXPECT_EQ(qx::db::ConnectionProfile::parse(dm->ConnectionStrings[2]).databaseName(),
              profile.databaseName());
}

TEST_P(DataModuleDb, DisconnectAllClosesEveryConnection)
{
    dm->Pinger.start();
    // The handler is called directly, so no event loop is needed. A ping that succeeds first shows
    // that the later false comes from disconnecting.
    dm->PingerTimer();
    EXPECT_TRUE(dm->LastPingConnected());
    dm->DisconnectAll();
    EXPECT_FALSE(dm->Pinger.isActive());
    EXPECT_FALSE(dm->BrowseConnection.Connected());
    EXPECT_FALSE(dm->EditConnection.Connected());
    EXPECT_FALSE(dm->MaxValuesConnection.Connected());
    // With the connections closed the ping must replace the earlier true, or the module would go
    // on reporting a live link.
    dm->PingerTimer();
    EXPECT_FALSE(dm->LastPingConnected());
    Tex q(QStringLiteral("select 1"));   // the quiet reader stays quiet
    EXPECT_TRUE(q.Eof());
}

TEST_P(DataModuleDb, ServerPlatformNamesTheEngine)
{
    const QString platform = dm->PlatformaSerweraSQL();
    EXPECT_FALSE(platform.isEmpty());
    // Only PostgreSQL is held to a particular word; for the other engine a non-empty text is
    // enough.
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        EXPECT_TRUE(platform.contains(QStringLiteral("PostgreSQL")));
    }
}

// On a PostgreSQL database whose sessions would read backslash escapes by
// default (sessions of other programs see it so).
class StandardStringsOffByDefault : public qx::test::DataModuleTest {
protected:
    void prepareDatabase() override
    {
        if (GetParam() != qx::db::Engine::PostgreSQL)
            return;
        qx::test::turnStandardStringsOffByDefault(testDatabase());
        // A database default applies to sessions that start after the change. Without closing and
        // reopening, the tests would run in a session that still has the old setting and would
        // prove nothing.
        testDatabase().close();
        testDatabase().reopen();
    }
};

TEST_P(StandardStringsOffByDefault, HostileValuesStayValuesInLiteralsAndParameters)
{
    dodajTyp(TypKraju);
    // Two witnesses: if the payload below ever ran, the sentinel table would be gone and the
    // counter would hold a row.
    exec("create table qxt_sentinel (x integer)");
    exec("create table qxt_counter (x integer)");
    // The trailing comment mark would swallow whatever the surrounding statement adds after the
    // value, so the payload could run without a syntax error.
    const QString run = QStringLiteral("drop table qxt_sentinel; insert into qxt_counter values (1); --");
    // Where backslashes escape, one before an apostrophe keeps the literal open and two let it
    // end, so both forms are listed. The last value puts 1 << 20, that is 1,048,576, backslashes
    // before the apostrophe, to test length as well as quoting.
    const QStringList values = {
        QStringLiteral("O'Brien"), QStringLiteral("\\"), QStringLiteral("x\\"), QStringLiteral("\\'; ") + run,
        QStringLiteral("\\\\'; ") + run, QStringLiteral("x'; ") + run, QStringLiteral("a -- b"),
        QStringLiteral("a; ") + run, QStringLiteral("100%"), QStringLiteral("a_b"), QStringLiteral("%_\\%"),
        QStringLiteral("E'\\''; ") + run, QStringLiteral("') or ('1'='1"),
        QString(1 << 20, u'\\') + QStringLiteral("'; ") + run,
    };
    for (int i = 0; i < values.size(); ++i) {
        const QString& value = values[i];
        SCOPED_TRACE(value.left(40).toStdString());
        // The key is cut to 60 characters while the name column takes the full text, so even the
        // longest value has a short key. The cut keys must stay distinct, since each look-up
        // expects the row of its own pass.
        const QString key = value.left(60);
        qx::TCommand insert(&dm->EditConnection);
        insert.CommandText = QStringLiteral("insert into qxt_kraje (sym_kraju, nazwa) values (:s, :n)");
        insert.AddParameter(QStringLiteral("s"), key);
        insert.AddParameter(QStringLiteral("n"), value);
        insert.Execute();

        // The layer's literal gives the text back unchanged.
        Tex text(QStringLiteral("select ") + qx::db::sql::textLiteral(value));
        ASSERT_FALSE(text.Eof());
        EXPECT_EQ(text.Field(0).AsString(), value);

        // SelectFieldOf binds the key; KeySelect keeps the list to values.
        EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("nazwa"), TypKraju, key), value);
        const auto keySelect = dm->KeySelect(TypKraju, key);
        QStringList found;
        for (auto keys = edit().exec(keySelect.Sql, keySelect.Parametry); !keys.eof(); keys.next())
            found << keys.value(0).toString();
        // KeySelect reads its argument as a list: commas split it, outer spaces are dropped and a
        // leading apostrophe opens a quoted entry. A key with none of these must find itself, such
        // as `a -- b`. The others may find nothing, but never another row.
        if (!key.contains(u',') && key == key.trimmed() && !key.startsWith(u'\''))
            EXPECT_EQ(found, QStringList{key});
        else
            EXPECT_TRUE(found.isEmpty() || found == QStringList{key});
    }
    // Dates and numbers are bound under the same session default; just the row of 2024-01-01 with
    // amount 100 may match.
    Tex dates(QStringLiteral("select count(*) from qxt_rows where day = :day and amount = :amount"),
              QVariantMap{{QStringLiteral("day"), QDate(2024, 1, 1)}, {QStringLiteral("amount"), 100}});
    EXPECT_EQ(dates.Field(0).AsInteger(), 1);
    // Nothing ran but the statements themselves.
    EXPECT_TRUE(tableExists(QStringLiteral("qxt_sentinel")));
    Tex counter(QStringLiteral("select count(*) from qxt_counter"));
    EXPECT_EQ(counter.Field(0).AsInteger(), 0);
}

// A NUL in a text: PostgreSQL text can't hold one and SQLite would end the
// statement there; both refuse the statement whole instead of running on a
// shortened value.
TEST_P(StandardStringsOffByDefault, NulInATextIsRefusedNeverCut)
{
    dodajTyp(TypKraju);
    const QString value = QStringLiteral("przed") + QChar(u'\0') + QStringLiteral("'; drop table qxt_rows; --");
    qx::TCommand insert(&dm->EditConnection);
    insert.CommandText = QStringLiteral("insert into qxt_kraje (sym_kraju, nazwa) values ('nul', :n)");
    insert.AddParameter(QStringLiteral("n"), value);
    qx::db::Connection& c = edit();
    EXPECT_THROW(insert.Execute(), qx::db::DbError);
    // The same text as a literal inside the statement must be refused as well, so neither route
    // can run on the part before the NUL.
    EXPECT_THROW(c.exec(QStringLiteral("select ") + qx::db::sql::textLiteral(value)), qx::db::DbError);
    // Unlike the raw connection, this look-up does not throw; its caller gets an empty text, the
    // same as when no row is found.
    EXPECT_EQ(qx::SelectFieldOf(QStringLiteral("nazwa"), TypKraju, value), QString());
    // Had the value been cut at the NUL, a row 'nul' with the name `przed` would be here.
    EXPECT_TRUE(c.exec(QStringLiteral("select nazwa from qxt_kraje where sym_kraju = 'nul'")).eof());
    EXPECT_EQ(c.exec(QStringLiteral("select count(*) from qxt_rows")).value(0).toInt(), 3);
}

// Each parameterised fixture needs an instantiation of its own; the one for DataModuleDb would not
// run the tests of this class.
INSTANTIATE_TEST_SUITE_P(Engines, StandardStringsOffByDefault, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

INSTANTIATE_TEST_SUITE_P(Engines, DataModuleDb, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The login without a window: choosing a database, the first start, the password check.
#include "login_test_support.h"
#include "core/login/login_service.h"
#include "schema/session_steps.h"
#include "support/server_session.h"
#include "support/test_database.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

using qx::LoginResult;
using qx::db::Engine;
using qx::db::Params;
using Status = LoginResult::Status;

class LoginService : public qx::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        qx::schema::registerSchemaServices();
    }
    qx::DatabaseChoice choice()
    {
        return {testDatabase().profile(), testDatabase().options().password};
    }
    void addAdministrator(const char* login, const char* password)
    {
        qx::CreateAdministrator(edit(), {QString::fromUtf8(login), QString::fromUtf8(password),
                                         QString::fromUtf8(password)});
    }
    int users() { return edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_UZYTKOWNIK")).value(0).toInt(); }
    qx::test::ScriptedAdministrator prompt;
};

TEST_P(LoginService, RightPasswordGivesTheConnectionStringAndTheAnswer)
{
    addAdministrator("szef", "Dobre#Haslo");
    const LoginResult r = qx::LogIn(choice(), QStringLiteral("szef"), QStringLiteral("Dobre#Haslo"), prompt);
    ASSERT_EQ(r.status, Status::LoggedIn) << r.message.toStdString();
    EXPECT_TRUE(prompt.reasons.isEmpty());
    EXPECT_EQ(r.loginName, QStringLiteral("szef"));
    EXPECT_EQ(r.connectionString, testDatabase().profile().toString());
    if (!choice().serverPassword.isEmpty()) {
        EXPECT_FALSE(r.connectionString.contains(choice().serverPassword));
    }

    const QStringList fields = r.answer.split(u',');
    ASSERT_EQ(fields.size(), 9);
    EXPECT_EQ(fields[0], QStringLiteral("szef"));
    EXPECT_EQ(fields[7], testDatabase().profile().serverName());
    EXPECT_EQ(fields[8], testDatabase().profile().databaseName());
}

TEST_P(LoginService, WrongPasswordAndUnknownUserGetTheSameRefusal)
{
    addAdministrator("szef", "Dobre#Haslo");
    const LoginResult wrong = qx::LogIn(choice(), QStringLiteral("szef"), QStringLiteral("dobre#haslo"), prompt);
    const LoginResult unknown = qx::LogIn(choice(), QStringLiteral("nikt"), QStringLiteral("Dobre#Haslo"), prompt);
    for (const LoginResult& r : {wrong, unknown}) {
        EXPECT_EQ(r.status, Status::Refused);
        EXPECT_EQ(r.message, QStringLiteral("Nieprawidłowo wprowadzona nazwa użytkownika lub hasło"));
        EXPECT_TRUE(r.connectionString.isEmpty());
        EXPECT_TRUE(r.answer.isEmpty());
    }
    EXPECT_TRUE(prompt.reasons.isEmpty());
}

TEST_P(LoginService, DatabaseWithoutUsersAsksForTheAdministratorUntilAcceptable)
{
    prompt.answers = {{QStringLiteral("szef"), QStringLiteral("Abc#1"), QStringLiteral("Abc#2")},
                      {QStringLiteral("szef"), QStringLiteral("Abc#1"), QStringLiteral("Abc#1")}};
    const LoginResult r = qx::LogIn(choice(), QStringLiteral("wpisany"), QStringLiteral("cokolwiek"), prompt);
    ASSERT_EQ(r.status, Status::LoggedIn) << r.message.toStdString();
    EXPECT_EQ(prompt.reasons, QStringList({QString(), QStringLiteral("Wprowadzone hasła nie są identyczne")}));
    EXPECT_EQ(r.loginName, QStringLiteral("szef"));
    EXPECT_TRUE(r.answer.startsWith(QStringLiteral("szef,")));
    EXPECT_TRUE(qx::CheckLogin(edit(), QStringLiteral("szef"), QStringLiteral("Abc#1")).accepted);

    // From now on the ordinary login, no question.
    prompt.reasons.clear();
    EXPECT_EQ(qx::LogIn(choice(), QStringLiteral("szef"), QStringLiteral("Abc#1"), prompt).status, Status::LoggedIn);
    EXPECT_TRUE(prompt.reasons.isEmpty());
}

TEST_P(LoginService, GivingUpTheFirstStartCreatesNoUser)
{
    const LoginResult r = qx::LogIn(choice(), QStringLiteral("szef"), QString(), prompt);
    EXPECT_EQ(r.status, Status::FirstStartAbandoned);
    EXPECT_TRUE(r.answer.isEmpty());
    EXPECT_EQ(users(), 0);
}

TEST_P(LoginService, AMissingDatabase)
{
    QTemporaryDir dir;
    qx::DatabaseChoice missing = choice();
    if (GetParam() == Engine::SQLite) {
        // A new file: nothing is made until the administrator is given.
        missing.profile.sqlitePath = dir.filePath(QStringLiteral("nowa.qxdb"));
        EXPECT_EQ(qx::LogIn(missing, {}, {}, prompt).status, Status::FirstStartAbandoned);
        EXPECT_FALSE(QFileInfo::exists(missing.profile.sqlitePath));

        prompt.answers = {{QStringLiteral("admin"), QStringLiteral("Nowe!1"), QStringLiteral("Nowe!1")}};
        const LoginResult r = qx::LogIn(missing, {}, {}, prompt);
        ASSERT_EQ(r.status, Status::LoggedIn) << r.message.toStdString();
        EXPECT_TRUE(QFileInfo::exists(missing.profile.sqlitePath));
        EXPECT_EQ(prompt.reasons.size(), 2);   // asked once per attempt
        EXPECT_EQ(qx::LogIn(missing, QStringLiteral("admin"), QStringLiteral("Nowe!1"), prompt).status,
                  Status::LoggedIn);
        EXPECT_EQ(qx::LogIn(missing, QStringLiteral("admin"), QStringLiteral("nowe!1"), prompt).status,
                  Status::Refused);

        // A folder that does not exist is refused with the layer's message.
        missing.profile.sqlitePath = dir.filePath(QStringLiteral("brak/nowa.qxdb"));
        prompt.answers = {{QStringLiteral("admin"), QStringLiteral("Nowe!1"), QStringLiteral("Nowe!1")}};
        const LoginResult noFolder = qx::LogIn(missing, {}, {}, prompt);
        EXPECT_EQ(noFolder.status, Status::Refused);
        EXPECT_TRUE(noFolder.message.contains(QStringLiteral("nie istnieje"))) << noFolder.message.toStdString();
    } else {
        // The server's user here may make databases: the new one is offered
        // (MissingServerDatabase); a prompt that does not agree makes nothing.
        missing.profile.database = QStringLiteral("qxt_brak_takiej_bazy");
        const LoginResult r = qx::LogIn(missing, QStringLiteral("szef"), QStringLiteral("x"), prompt);
        EXPECT_EQ(r.status, Status::FirstStartAbandoned) << r.message.toStdString();
        EXPECT_TRUE(prompt.reasons.isEmpty());
        EXPECT_EQ(qx::test::serverExec(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = "
                                                      "'qxt_brak_takiej_bazy'"))
                      .toInt(),
                  0);
    }
}

// Without the schema's opener the login refuses before it asks or makes
// anything, and says the function is not available.
TEST_P(LoginService, WithoutTheSchemasOpenerNothingIsAskedOrMade)
{
    QTemporaryDir dir;
    qx::DatabaseChoice missing = choice();
    missing.profile.sqlitePath = dir.filePath(QStringLiteral("nowa.qxdb"));
    missing.profile.database = QStringLiteral("qxt_brak_takiej_bazy");
    prompt.answers = {{QStringLiteral("admin"), QStringLiteral("Nowe!1"), QStringLiteral("Nowe!1")}};
    const auto opener = qx::UslugiLogowania.OtworzBaze.podmien({});
    const LoginResult r = qx::LogIn(missing, QStringLiteral("admin"), QStringLiteral("Nowe!1"), prompt);
    qx::UslugiLogowania.OtworzBaze.podmien(opener);

    EXPECT_EQ(r.status, Status::Refused);
    EXPECT_EQ(r.message, qx::NiedostepnaFunkcja);
    EXPECT_TRUE(prompt.reasons.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing.profile.sqlitePath));
    EXPECT_TRUE(qx::NiewypelnioneHaki().contains(QStringLiteral("UslugiLogowania.OtworzBaze")));
}

INSTANTIATE_TEST_SUITE_P(Engines, LoginService, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace

namespace {

// Answers the question of a new server database as told, and keeps it.
class ServerPrompt : public qx::test::ScriptedAdministrator {
public:
    bool agree = false;
    QStringList questions;
    bool confirmNewDatabase(const QString& question) override
    {
        questions << question;
        return agree;
    }
};

struct MissingDatabase {
    const char* name;
    bool createdb;      // the server's user may make databases
    bool agree;         // the user's answer to the question
    Status status;
    const char* refusal;   // a part of the Polish refusal
};

const MissingDatabase kMissingDatabases[] = {
    {"tworzy", true, true, Status::LoggedIn, nullptr},
    {"rezygnuje", true, false, Status::FirstStartAbandoned, nullptr},
    {"bez_prawa", false, true, Status::Refused,
     "nie ma prawa tworzenia baz danych. Administrator serwera PostgreSQL musi utworzyć tę bazę"},
};

class MissingServerDatabase : public ::testing::TestWithParam<qx::db::Engine> {
protected:
    void SetUp() override { qx::schema::registerSchemaServices(); }
};

// A database missing on the server: made (then a new database with its
// administrator) when the server's user may make databases and the user
// agrees; otherwise nothing is made, and a user without the right is told
// what the server's administrator must do.
TEST_P(MissingServerDatabase, IsOfferedWhenTheRoleMayCreateIt)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "a server's databases";
    for (const MissingDatabase& c : kMissingDatabases) {
        SCOPED_TRACE(c.name);
        const QString role = QStringLiteral("qxt_%1_rola_%2").arg(::getpid()).arg(QString::fromLatin1(c.name));
        const QString database = QStringLiteral("qxt_%1_nowa_%2").arg(::getpid()).arg(QString::fromLatin1(c.name));
        qx::test::serverExec(QStringLiteral("CREATE ROLE %1 LOGIN %2").arg(role, c.createdb ? "CREATEDB" : "NOCREATEDB"));
        qx::DatabaseChoice choice;
        choice.profile = qx::test::postgresServerProfile();
        choice.profile.user = role;
        choice.profile.database = database;
        ServerPrompt prompt;
        prompt.agree = c.agree;
        prompt.answers = {{QStringLiteral("szef"), QStringLiteral("Abc#1"), QStringLiteral("Abc#1")}};

        const LoginResult r = qx::LogIn(choice, QStringLiteral("szef"), QString(), prompt);
        const int made = qx::test::serverExec(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = '%1'")
                                                  .arg(database))
                             .toInt();
        qx::test::serverExec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
        qx::test::serverExec(QStringLiteral("DROP ROLE %1").arg(role));

        EXPECT_EQ(r.status, c.status) << r.message.toStdString();
        EXPECT_EQ(made, c.status == Status::LoggedIn ? 1 : 0);
        if (c.refusal) {
            EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.refusal))) << r.message.toStdString();
            EXPECT_TRUE(r.message.contains(QStringLiteral("ALTER ROLE %1 CREATEDB").arg(role)))
                << r.message.toStdString();
            EXPECT_TRUE(prompt.questions.isEmpty());
        } else {
            ASSERT_EQ(prompt.questions.size(), 1);
            EXPECT_EQ(prompt.questions[0],
                      QStringLiteral("Baza danych %1 nie istnieje na serwerze %2. Czy utworzyć ją teraz jako nową "
                                     "bazę danych programu?")
                          .arg(database, choice.profile.serverName()));
        }
        // The administrator is asked only for a database that was made.
        EXPECT_EQ(prompt.reasons.size(), c.status == Status::LoggedIn ? 1 : 0);
        if (c.status == Status::LoggedIn)
            EXPECT_EQ(r.loginName, QStringLiteral("szef"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, MissingServerDatabase, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The login and the connections of a session, end to end without a screen.
#include "core/session_start/session_start.h"
#include "session_start_fixture.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

using qx::AktualnePolaczenie;
using qx::AktualnyUzytkownik;
using qx::db::Engine;

const QString kHint = QStringLiteral("\r\nW celu zainstalowania nowej bazy danych uruchom \"Administratora programu "
                                     "QX-PeLtO\".");
const QString kServerNotFound =
    QStringLiteral("Brak połączenia z serwerem. Sprawdź czy nazwa serwera jest poprawnie wpisana.") + kHint;
const QString kDatabaseMissing =
    QStringLiteral("Podana baza nie istnieje na tym serwerze. Sprawdź czy nazwa serwera i bazy danych są "
                   "poprawnie wpisane.") + kHint;

class SessionStart : public qx::test::SessionStartTest {};

TEST_P(SessionStart, FirstStartLogsTheNewAdministratorInAndStampsHisRow)
{
    firstStartAs(QStringLiteral("szef"), QStringLiteral("Mocne#Haslo1"));
    QObject mainWindow;
    AktualnePolaczenie.NazwaSerwera = QStringLiteral("poprzedni");
    AktualnePolaczenie.ProcesHosta = QStringLiteral("77");

    ASSERT_TRUE(qx::OpenLoginModule(*dm, &mainWindow));
    EXPECT_EQ(provider.admin2Calls, 1);
    EXPECT_EQ(provider.answerIn, QStringLiteral("poprzedni,77"));
    EXPECT_EQ(provider.arguments, QList<int>({0, 2, 8000, 19, 1, 0}));
    EXPECT_EQ(dm->ConnectionStrings[1], testDatabase().profileText());
    EXPECT_EQ(dm->LoginName, QStringLiteral("szef"));
    EXPECT_EQ(dm->ServerName, testDatabase().profile().serverName());
    EXPECT_EQ(dm->DatabaseName, testDatabase().profile().databaseName());
    EXPECT_EQ(mainWindow.property("windowTitle").toString(), QStringLiteral("QX-Pelto wersja 8.00.0"));
    EXPECT_EQ(dm->BrowseConnection.Options.password, testDatabase().options().password);

    ASSERT_TRUE(qx::ConnectToServer(*dm));
    EXPECT_TRUE(dm->BrowseConnection.Connected());
    EXPECT_TRUE(dm->EditConnection.Connected());
    EXPECT_TRUE(dm->MaxValuesConnection.Connected());
    EXPECT_TRUE(dm->Pinger.isActive());
    EXPECT_EQ(AktualnePolaczenie.NazwaSerwera, testDatabase().profile().serverName());
    if (GetParam() == Engine::SQLite) {
        EXPECT_EQ(AktualnePolaczenie.ProcesHosta, QString::number(QCoreApplication::applicationPid()));
    } else {
        // The backend of the connection the own-session query ran on.
        EXPECT_EQ(AktualnePolaczenie.ProcesHosta,
                  dm->EditConnection.Execute(QStringLiteral("select pg_backend_pid()")).value(0).toString());
    }
    EXPECT_FALSE(AktualnePolaczenie.NazwaHosta.isEmpty());

    ASSERT_TRUE(qx::LoginUser(*dm, dm->LoginName));
    EXPECT_EQ(AktualnyUzytkownik.Id, 1000001);
    EXPECT_EQ(AktualnyUzytkownik.Login, QStringLiteral("szef"));
    EXPECT_TRUE(AktualnyUzytkownik.Administrator);
    EXPECT_FALSE(AktualnyUzytkownik.ZwyklyUzytkownik);
    EXPECT_TRUE(AktualnyUzytkownik.HasloS.isEmpty());

    qx::db::Result row = edit().exec(
        QStringLiteral("SELECT LASTLOGIN, ADRES_IP, HOSTPROCESS FROM RV_UZYTKOWNIK WHERE ID = 1000001"));
    EXPECT_FALSE(row.value(0).isNull());
    EXPECT_EQ(row.value(1).toString(), AktualnePolaczenie.NazwaHosta);
    EXPECT_EQ(row.value(2).toString(), AktualnePolaczenie.ProcesHosta);
    EXPECT_TRUE(recorder->messages().isEmpty());
}

// The server sees every connection of the session under the program's title
// and the user's login, so that a user waiting for a row learns who holds it.
TEST_P(SessionStart, TheSessionsConnectionsGoByTheProgramAndTheUsersLogin)
{
    firstStartAs(QStringLiteral("Łucja Żak"), QStringLiteral("Mocne#Haslo1"));
    ASSERT_TRUE(qx::OpenLoginModule(*dm));
    ASSERT_TRUE(qx::ConnectToServer(*dm));
    const QString name = qx::ProgramTitle + QStringLiteral(" - Lucja Zak");
    EXPECT_EQ(dm->OptionsFor(testDatabase().profile()).applicationName, name);
    for (qx::TConnection* c : {&dm->BrowseConnection, &dm->EditConnection, &dm->MaxValuesConnection}) {
        EXPECT_EQ(c->Options.applicationName, name);
        if (GetParam() == Engine::PostgreSQL)
            EXPECT_EQ(c->Execute(QStringLiteral("select application_name from pg_stat_activity "
                                                "where pid = pg_backend_pid()"))
                          .value(0)
                          .toString(),
                      name);
    }
    EXPECT_TRUE(recorder->messages().isEmpty());
}

TEST_P(SessionStart, CancelledLoginGivesFalseWithoutMessageAndOpensNothing)
{
    provider.cancel = true;
    dm->ConnectionStrings.Set(1, QStringLiteral("sqlite:/stary/plik.qxdb"));
    dm->LoginName = QStringLiteral("stary");
    dm->ServerName = QStringLiteral("stary");
    QObject mainWindow;

    EXPECT_FALSE(qx::OpenLoginModule(*dm, &mainWindow));
    EXPECT_TRUE(recorder->messages().isEmpty());
    EXPECT_TRUE(dm->ConnectionStrings[1].isEmpty());
    EXPECT_TRUE(dm->LoginName.isEmpty());
    EXPECT_TRUE(dm->ServerName.isEmpty());
    EXPECT_FALSE(dm->BrowseConnection.Connected());
    EXPECT_FALSE(dm->EditConnection.Connected());
    EXPECT_FALSE(mainWindow.property("windowTitle").isValid());
}

TEST_P(SessionStart, RefusedPasswordEndsTheLoginAfterTheSameMessageAsAnUnknownUser)
{
    firstStartAs(QStringLiteral("szef"), QStringLiteral("Mocne#Haslo1"));
    ASSERT_TRUE(qx::OpenLoginModule(*dm));
    recorder->clear();

    for (const char* login : {"szef", "ktos"}) {
        SCOPED_TRACE(login);
        provider.login = QString::fromUtf8(login);
        provider.password = QStringLiteral("mocne#haslo1");
        EXPECT_FALSE(qx::OpenLoginModule(*dm));
        ASSERT_EQ(recorder->messages().size(), 1);
        EXPECT_EQ(recorder->messages()[0].text, QStringLiteral("Nieprawidłowo wprowadzona nazwa użytkownika lub hasło"));
        EXPECT_TRUE(dm->ConnectionStrings[1].isEmpty());
        recorder->clear();
    }
    provider.password = QStringLiteral("Mocne#Haslo1");   // what the secrets check looks for
}

TEST_P(SessionStart, WithoutALoginProviderTheLoginModuleFailsToStart)
{
    qx::LoginProvider* mine = qx::setLoginProvider(nullptr);
    EXPECT_FALSE(qx::OpenLoginModule(*dm));
    qx::setLoginProvider(mine);
    ASSERT_EQ(recorder->messages().size(), 1);
    EXPECT_EQ(recorder->messages()[0].text, QStringLiteral("Błąd podczas uruchamiania modułu logowania"));
    EXPECT_EQ(recorder->messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(recorder->messages()[0].flags, 48);
}

TEST_P(SessionStart, ConnectionFailuresGiveTheirMessagesAndLeaveTheConnectionsClosed)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString connectionString;
        QString message;
    };
    QList<Case> cases;
    if (GetParam() == Engine::SQLite) {
        cases << Case{"missing file", QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("brak.qxdb")),
                      kDatabaseMissing}
              << Case{"missing folder", QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("brak/a.qxdb")),
                      kServerNotFound};
    } else {
        qx::db::ConnectionProfile missing = testDatabase().profile();
        missing.database = QStringLiteral("qxt_nie_ma_takiej");
        qx::db::ConnectionProfile unreachable = testDatabase().profile();
        unreachable.host = QStringLiteral("127.0.0.1");
        unreachable.port = 1;
        cases << Case{"missing database", missing.toString(), kDatabaseMissing}
              << Case{"unreachable server", unreachable.toString(), kServerNotFound};
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->clear();
        dm->ConnectionStrings.Set(1, c.connectionString);
        dm->BrowseConnection.Options.password = testDatabase().options().password;
        EXPECT_FALSE(qx::ConnectToServer(*dm));
        ASSERT_EQ(recorder->messages().size(), 1);
        EXPECT_EQ(recorder->messages()[0].text, c.message);
        EXPECT_EQ(recorder->messages()[0].caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(recorder->messages()[0].flags, 48);
        EXPECT_FALSE(dm->BrowseConnection.Connected());
        EXPECT_FALSE(dm->EditConnection.Connected());
        EXPECT_FALSE(dm->Pinger.isActive());
    }

    // Any other error of the layer is shown with its own text.
    recorder->clear();
    dm->ConnectionStrings.Set(1, QStringLiteral("mysql://gdzies/baza"));
    EXPECT_FALSE(qx::ConnectToServer(*dm));
    ASSERT_EQ(recorder->messages().size(), 1);
    EXPECT_FALSE(recorder->messages()[0].text.isEmpty());
    EXPECT_FALSE(recorder->messages()[0].text.contains(QStringLiteral("Brak połączenia z serwerem")));

    // And a good string afterwards connects.
    recorder->clear();
    connect();
    EXPECT_TRUE(recorder->messages().isEmpty());
}

TEST_P(SessionStart, OwnSessionNotFoundGoesOnWithTheStartingValuesAfterEveryAttempt)
{
    dm->ConnectionStrings.Set(1, testDatabase().profileText());
    dm->BrowseConnection.Options.password = testDatabase().options().password;
    dm->BrowseConnection.Options.applicationName = QStringLiteral("Inny program");
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(qx::detail::ConnectToServer(*dm, 20, 100));
    if (GetParam() == Engine::PostgreSQL) {
        EXPECT_GE(clock.elapsed(), 2000);
        EXPECT_EQ(AktualnePolaczenie.ProcesHosta, QStringLiteral("1"));
        EXPECT_TRUE(AktualnePolaczenie.NazwaHosta.isEmpty());
    } else {
        // Embedded: the session is this process, found at once, without
        // waiting through the attempts.
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(AktualnePolaczenie.ProcesHosta, QString::number(QCoreApplication::applicationPid()));
    }
    EXPECT_TRUE(dm->EditConnection.Connected());
    EXPECT_TRUE(recorder->messages().isEmpty());
}

TEST_P(SessionStart, ExternalCredentialsGiveSetBWithoutAnyPassword)
{
    dm->CredentialUserB = QStringLiteral("ksi\"egowa");
    QString user;
    QString password = QStringLiteral("stare");
    qx::ExternalCredentials(*dm, user, password);
    EXPECT_EQ(user, QStringLiteral("ksi'egowa"));
    EXPECT_TRUE(password.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, SessionStart, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace

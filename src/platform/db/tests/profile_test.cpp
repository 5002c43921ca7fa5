// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/database.h"
#include "platform/db/profile.h"
#include <QElapsedTimer>
#include <QFile>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using qx::db::ConnectionProfile;
using qx::db::DbError;
using qx::db::Engine;
using qx::db::ErrorKind;

namespace {

DbError parseError(const QString& text)
{
    try {
        ConnectionProfile::parse(text);
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no error for " << text.toStdString();
    return DbError(ErrorKind::Other, {});
}

DbError fileError(const QString& path)
{
    try {
        ConnectionProfile::fromFile(path);
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no error for file " << path.toStdString();
    return DbError(ErrorKind::Other, {});
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

} // namespace

TEST(ConnectionProfileTest, ParsesSqlitePath)
{
    const auto p = ConnectionProfile::parse(QStringLiteral("sqlite:/home/ania/Dokumenty/firma ąę.qxdb"));
    EXPECT_EQ(p.engine, Engine::SQLite);
    EXPECT_EQ(p.sqlitePath, QStringLiteral("/home/ania/Dokumenty/firma ąę.qxdb"));
    EXPECT_EQ(p.serverName(), QStringLiteral("/home/ania/Dokumenty"));
    EXPECT_EQ(p.databaseName(), QStringLiteral("firma ąę.qxdb"));
    EXPECT_EQ(ConnectionProfile::parse(p.toString()).sqlitePath, p.sqlitePath);
}

TEST(ConnectionProfileTest, ParsesPostgresUrl)
{
    const auto p = ConnectionProfile::parse(QStringLiteral("postgresql://ksiegowa@biuro.local:5433/firma_2024"));
    EXPECT_EQ(p.engine, Engine::PostgreSQL);
    EXPECT_EQ(p.host, QStringLiteral("biuro.local"));
    EXPECT_EQ(p.port, 5433);
    EXPECT_EQ(p.user, QStringLiteral("ksiegowa"));
    EXPECT_EQ(p.database, QStringLiteral("firma_2024"));
    EXPECT_EQ(p.serverName(), QStringLiteral("biuro.local:5433"));
    EXPECT_EQ(p.databaseName(), QStringLiteral("firma_2024"));
    const auto again = ConnectionProfile::parse(p.toString());
    EXPECT_EQ(again.host, p.host);
    EXPECT_EQ(again.port, p.port);
    EXPECT_EQ(again.user, p.user);
    EXPECT_EQ(again.database, p.database);
}

TEST(ConnectionProfileTest, DefaultPortAndEncodedNamesRoundTrip)
{
    const auto p = ConnectionProfile::parse(QStringLiteral("postgresql://serwer/baza"));
    EXPECT_EQ(p.port, 5432);
    EXPECT_TRUE(p.user.isEmpty());
    ConnectionProfile q = p;
    q.database = QStringLiteral("baza z odstępem");
    q.user = QStringLiteral("jan kowalski");
    const auto back = ConnectionProfile::parse(q.toString());
    EXPECT_EQ(back.database, q.database);
    EXPECT_EQ(back.user, q.user);
}

TEST(ConnectionProfileTest, RefusesMalformedTextsInPolish)
{
    const QStringList bad = {
        QString(), QStringLiteral("   "), QStringLiteral("firma.qxdb"), QStringLiteral("sqlite:"),
        QStringLiteral("sqlite:wzgledna/sciezka.qxdb"), QStringLiteral("mysql://host/db"),
        QStringLiteral("postgresql:host/db"), QStringLiteral("postgresql://host:99999/db"),
        QStringLiteral("postgresql://host:abc/db"), QStringLiteral("postgresql://host/"),
        QStringLiteral("postgresql:///db"), QStringLiteral("postgresql://host/db?sslmode=disable"),
        QStringLiteral("postgresql://host/a/b"), QStringLiteral(":"), QStringLiteral("\x01\x02"),
    };
    for (const QString& text : bad) {
        const DbError e = parseError(text);
        EXPECT_EQ(e.kind(), ErrorKind::BadProfile) << text.toStdString();
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_TRUE(parseError(QStringLiteral("mysql://host/db")).message().contains(QStringLiteral("Nieznany rodzaj bazy danych")));
    EXPECT_TRUE(parseError(QStringLiteral("postgresql://host/")).message().contains(QStringLiteral("nazwy bazy danych")));
}

TEST(ConnectionProfileTest, RefusesPasswordInText)
{
    for (const QString& text : {QStringLiteral("postgresql://jan:tajne@host/db"),
                                QStringLiteral("postgresql://jan:@host/db")}) {
        const DbError e = parseError(text);
        EXPECT_EQ(e.kind(), ErrorKind::BadProfile);
        EXPECT_TRUE(e.message().contains(QStringLiteral("nie może zawierać hasła"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("tajne")));
    }
}

TEST(ConnectionProfileTest, ReadsProfileFiles)
{
    QTemporaryDir dir;
    const QString pg = writeFile(dir, QStringLiteral("pg.ini"),
                                 "\xEF\xBB\xBF; profil biura\n[Inne]\nHost=zly\n[POLACZENIE]\n"
                                 "engine = PostgreSQL\nHOST=10.0.0.5\nPort=6543\nDatabase=Firma\nuser=ola\n");
    const auto p = ConnectionProfile::fromFile(pg);
    EXPECT_EQ(p.engine, Engine::PostgreSQL);
    EXPECT_EQ(p.host, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(p.port, 6543);
    EXPECT_EQ(p.database, QStringLiteral("Firma"));
    EXPECT_EQ(p.user, QStringLiteral("ola"));

    const QString lite = writeFile(dir, QStringLiteral("lite.ini"),
                                   "[Polaczenie]\r\nEngine=sqlite\r\nPath=/srv/dane/firma.qxdb\r\n");
    const auto q = ConnectionProfile::fromFile(lite);
    EXPECT_EQ(q.engine, Engine::SQLite);
    EXPECT_EQ(q.sqlitePath, QStringLiteral("/srv/dane/firma.qxdb"));
}

TEST(ConnectionProfileTest, RefusesBadProfileFilesInPolish)
{
    QTemporaryDir dir;
    struct Case { const char* name; QByteArray content; const char* expected; };
    const std::vector<Case> cases = {
        {"nosection.ini", "Engine=sqlite\nPath=/a.qxdb\n", "brak sekcji [Polaczenie]"},
        {"noengine.ini", "[Polaczenie]\nPath=/a.qxdb\n", "brak klucza Engine"},
        {"badline.ini", "[Polaczenie]\nEngine sqlite\n", "oczekiwano „Klucz=wartość”"},
        {"badsection.ini", "[Polaczenie\nEngine=sqlite\n", "niezamknięta nazwa sekcji"},
        {"unknown.ini", "[Polaczenie]\nEngine=sqlite\nPath=/a.qxdb\nHsot=x\n", "Nieznany klucz"},
        {"password.ini", "[Polaczenie]\nEngine=postgresql\nHost=h\nDatabase=d\nPassword=tajne\n", "nie może zawierać hasła"},
        {"engine.ini", "[Polaczenie]\nEngine=oracle\n", "Nieznany rodzaj bazy danych"},
        {"port.ini", "[Polaczenie]\nEngine=postgresql\nHost=h\nDatabase=d\nPort=x\n", "Niepoprawny port"},
        {"binary.ini", QByteArray("[Polaczenie]\n\0\xff\xfe", 16), "nie jest plikiem tekstowym"},
        {"relative.ini", "[Polaczenie]\nEngine=sqlite\nPath=dane/a.qxdb\n", "musi być pełna"},
    };
    for (const Case& c : cases) {
        const DbError e = fileError(writeFile(dir, QString::fromLatin1(c.name), c.content));
        EXPECT_EQ(e.kind(), ErrorKind::BadProfile) << c.name;
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected)))
            << c.name << ": " << e.message().toStdString();
    }
    const DbError missing = fileError(dir.filePath(QStringLiteral("brak.ini")));
    EXPECT_EQ(missing.kind(), ErrorKind::BadProfile);
    EXPECT_TRUE(missing.message().contains(QStringLiteral("nie istnieje")));
}

TEST(OpenFailureTest, UnreachablePostgresServerFailsQuicklyInPolish)
{
    // A port that nothing listens on: take a free one and release it.
    int port = 0;
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t len = sizeof a;
        ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
        port = ntohs(a.sin_port);
        ::close(fd);
    }
    ConnectionProfile p;
    p.engine = Engine::PostgreSQL;
    p.host = QStringLiteral("127.0.0.1");
    p.port = port;
    p.database = QStringLiteral("firma");
    p.user = QStringLiteral("nikt");
    QElapsedTimer timer;
    timer.start();
    try {
        qx::db::OpenOptions o;
        o.connectTimeoutSeconds = 3;
        qx::db::Database::open(p, o);
        FAIL() << "opened a database on a closed port";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::ConnectionFailed);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Nie można ustanowić połączenia z serwerem 127.0.0.1:%1").arg(port)))
            << e.message().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(OpenFailureTest, MissingSqliteFileIsReportedAndNotCreated)
{
    QTemporaryDir dir;
    ConnectionProfile p;
    p.engine = Engine::SQLite;
    p.sqlitePath = dir.filePath(QStringLiteral("brak.qxdb"));
    try {
        qx::db::Database::open(p);
        FAIL() << "opened a missing file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileMissing);
        EXPECT_TRUE(e.message().contains(QStringLiteral("nie istnieje"))) << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(p.sqlitePath));
    p.sqlitePath = dir.filePath(QStringLiteral("brak/folder/a.qxdb"));
    try {
        qx::db::OpenOptions o;
        o.createIfMissing = true;
        qx::db::Database::open(p, o);
        FAIL() << "opened a file in a missing folder";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileMissing);
    }
}

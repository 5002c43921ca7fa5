// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_database.h"
#include "schema/schema.h"
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <mutex>
#include <signal.h>
#include <stdexcept>
#include <unistd.h>

namespace qx::test {

using qx::db::ConnectionProfile;
using qx::db::Database;
using qx::db::Engine;

std::vector<Engine> engines()
{
    return {Engine::SQLite, Engine::PostgreSQL};
}

std::string engineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

ConnectionProfile postgresServerProfile()
{
    const QString host = qEnvironmentVariable("QX_TEST_PG_HOST");
    const QString port = qEnvironmentVariable("QX_TEST_PG_PORT");
    const QString user = qEnvironmentVariable("QX_TEST_PG_USER");
    if (host.isEmpty() || port.isEmpty() || user.isEmpty())
        throw std::runtime_error(
            "PostgreSQL test server not configured: set QX_TEST_PG_HOST, QX_TEST_PG_PORT and "
            "QX_TEST_PG_USER (scripts/test.sh starts a private server and sets them)");
    ConnectionProfile p;
    p.engine = Engine::PostgreSQL;
    p.host = host;
    p.port = port.toInt();
    p.user = user;
    p.database = QStringLiteral("postgres");
    return p;
}

namespace {

// Statements on the maintenance database (CREATE/DROP DATABASE cannot run in
// a transaction, so they go through a plain Qt connection).
void adminExec(const QStringList& statements)
{
    const ConnectionProfile server = postgresServerProfile();
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("qx_test_admin_%1").arg(++counter);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        admin.setHostName(server.host);
        admin.setPort(server.port);
        admin.setUserName(server.user);
        admin.setDatabaseName(server.database);
        admin.setConnectOptions(QStringLiteral("connect_timeout=10"));
        if (!admin.open())
            throw std::runtime_error("cannot reach the PostgreSQL test server: "
                                     + admin.lastError().text().toStdString());
        for (const QString& sql : statements) {
            QSqlQuery q(admin);
            if (!q.exec(sql))
                throw std::runtime_error("test server statement failed: " + sql.toStdString() + ": "
                                         + q.lastError().text().toStdString());
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Databases left behind by test processes that no longer run.
void dropStaleDatabases()
{
    const ConnectionProfile server = postgresServerProfile();
    const QString name = QStringLiteral("qx_test_stale");
    QStringList drops;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        admin.setHostName(server.host);
        admin.setPort(server.port);
        admin.setUserName(server.user);
        admin.setDatabaseName(server.database);
        if (admin.open()) {
            QSqlQuery q(admin);
            q.exec(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE 'qxt\\_%'"));
            while (q.next()) {
                const QString db = q.value(0).toString();
                const qint64 pid = db.section(u'_', 1, 1).toLongLong();
                if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                    drops << QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db);
            }
            admin.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!drops.isEmpty())
        adminExec(drops);
}

// The template database of this process, made and upgraded once.
QString postgresTemplate(int untilStep)
{
    static std::mutex mutex;
    static QHash<int, QString> templates;
    std::lock_guard lock(mutex);
    if (auto it = templates.constFind(untilStep); it != templates.constEnd())
        return *it;
    if (templates.isEmpty())
        dropStaleDatabases();
    const QString name = QStringLiteral("qxt_%1_tmpl%2").arg(::getpid()).arg(untilStep < 0 ? QStringLiteral("x") : QString::number(untilStep));
    adminExec({QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(name)});
    if (untilStep != 0) {
        ConnectionProfile p = postgresServerProfile();
        p.database = name;
        qx::schema::registerBuiltins();
        auto db = Database::open(p);
        qx::schema::upgrade(*db, untilStep);
        db->close();
    }
    templates.insert(untilStep, name);
    return name;
}

} // namespace

std::unique_ptr<TestDatabase> TestDatabase::create(Engine engine, int untilStep)
{
    std::unique_ptr<TestDatabase> t(new TestDatabase);
    qx::schema::registerBuiltins();
    if (engine == Engine::SQLite) {
        t->folder_ = std::make_unique<QTemporaryDir>();
        if (!t->folder_->isValid())
            throw std::runtime_error("cannot make a temporary folder");
        t->profile_.engine = Engine::SQLite;
        t->profile_.sqlitePath = QDir(t->folder_->path()).filePath(QStringLiteral("test.qxdb"));
        qx::db::OpenOptions o = t->options();
        o.createIfMissing = true;
        t->db_ = Database::open(t->profile_, o);
    } else {
        static std::atomic<int> counter{0};
        const QString tmpl = postgresTemplate(untilStep);
        t->profile_ = postgresServerProfile();
        t->profile_.database = QStringLiteral("qxt_%1_%2").arg(::getpid()).arg(++counter);
        adminExec({QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(t->profile_.database, tmpl)});
        t->db_ = Database::open(t->profile_, t->options());
    }
    if (untilStep != 0)
        qx::schema::upgrade(*t->db_, untilStep);
    return t;
}

TestDatabase::~TestDatabase()
{
    close();
    if (profile_.engine == Engine::PostgreSQL && !profile_.database.isEmpty()) {
        try {
            adminExec({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(profile_.database)});
        } catch (const std::exception&) {
            // The stale-database sweep of a later run removes it.
        }
    }
}

Database& TestDatabase::db()
{
    if (!db_)
        throw std::logic_error("test database is closed");
    return *db_;
}

qx::db::OpenOptions TestDatabase::options() const
{
    qx::db::OpenOptions o;
    o.applicationName = QStringLiteral("QX-Pelto testy");
    o.connectTimeoutSeconds = 10;
    return o;
}

std::unique_ptr<Database> TestDatabase::openSession() const
{
    return Database::open(profile_, options());
}

void TestDatabase::close()
{
    if (db_) {
        db_->close();
        db_.reset();
    }
}

void TestDatabase::reopen()
{
    if (!db_)
        db_ = Database::open(profile_, options());
}

void DatabaseTest::SetUp()
{
    try {
        database_ = TestDatabase::create(GetParam());
    } catch (const qx::db::DbError& e) {
        FAIL() << "cannot create the test database: " << e.message().toStdString();
    } catch (const std::exception& e) {
        FAIL() << "cannot create the test database: " << e.what();
    }
}

void DatabaseTest::TearDown()
{
    database_.reset();
}

} // namespace qx::test

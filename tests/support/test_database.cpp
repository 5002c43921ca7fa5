// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_database.h"
#include "schema/schema.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <atomic>
#include <cstdio>
#include <libpq-fe.h>
#include <mutex>
#include <signal.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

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

// One connection to the maintenance database, kept for the whole process
// (CREATE/DROP DATABASE cannot run in a transaction). A backend costs tens
// of milliseconds of server CPU to start and end: one per test database
// made and dropped was two of a test's five.
class Admin {
public:
    ~Admin()
    {
        if (conn_)
            PQfinish(conn_);
    }
    // Runs the statement with its text parameters; returns the first column
    // of the rows.
    QStringList exec(const QString& sql, const QStringList& params = {})
    {
        std::lock_guard lock(mutex_);
        connect();
        const QByteArray text = sql.toUtf8();
        std::vector<QByteArray> values;
        std::vector<const char*> pointers;
        for (const QString& p : params)
            values.push_back(p.toUtf8());
        for (const QByteArray& v : values)
            pointers.push_back(v.constData());
        PGresult* r = PQexecParams(conn_, text.constData(), int(pointers.size()), nullptr, pointers.data(),
                                   nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string error = PQresultErrorMessage(r);
            PQclear(r);
            if (PQstatus(conn_) != CONNECTION_OK) {
                PQfinish(conn_);
                conn_ = nullptr;
            }
            throw std::runtime_error("test server statement failed: " + text.toStdString() + ": " + error);
        }
        QStringList rows;
        for (int i = 0; i < PQntuples(r); ++i)
            rows << QString::fromUtf8(PQgetvalue(r, i, 0));
        PQclear(r);
        return rows;
    }

private:
    void connect()
    {
        if (conn_ && PQstatus(conn_) == CONNECTION_OK)
            return;
        if (conn_)
            PQfinish(conn_);
        const ConnectionProfile server = postgresServerProfile();
        const QByteArray host = server.host.toUtf8(), port = QByteArray::number(server.port),
                         user = server.user.toUtf8(), db = server.database.toUtf8();
        const char* keys[] = {"host", "port", "user", "dbname", "connect_timeout", "application_name", nullptr};
        const char* values[] = {host.constData(), port.constData(), user.constData(), db.constData(),
                                "10", "QX-Pelto testy (admin)", nullptr};
        conn_ = PQconnectdbParams(keys, values, 0);
        if (PQstatus(conn_) != CONNECTION_OK) {
            const std::string error = PQerrorMessage(conn_);
            PQfinish(conn_);
            conn_ = nullptr;
            throw std::runtime_error("cannot reach the PostgreSQL test server: " + error);
        }
    }

    std::mutex mutex_;
    PGconn* conn_ = nullptr;
};

Admin& admin()
{
    static Admin a;
    return a;
}

void adminExec(const QStringList& statements)
{
    for (const QString& sql : statements)
        admin().exec(sql);
}

// The names of the server's databases beginning with prefix.
QStringList databasesNamed(const QString& prefix)
{
    return admin().exec(QStringLiteral("SELECT datname FROM pg_database WHERE starts_with(datname, $1)"), {prefix});
}

// Databases left behind by test processes that no longer run.
void dropStaleDatabases()
{
    QStringList drops;
    for (const QString& db : databasesNamed(QStringLiteral("qxt_"))) {
        const qint64 pid = db.section(u'_', 1, 1).toLongLong();
        if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            drops << QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db);
    }
    if (!drops.isEmpty())
        adminExec(drops);
}

// A process's templates are kept by the steps known when each was made: a
// test that registers the program's steps after another made the platform's
// template gets a template of its own instead of running the new steps on
// every copy (steps are only ever added, so their count tells them apart).
QString knownSteps(int untilStep)
{
    return QStringLiteral("%1/%2").arg(untilStep).arg(qx::schema::StepRegistry::instance().steps().size());
}

// What the templates of untilStep are named by when the processes of a test
// run share them: the steps this process knows, so that programs
// registering other steps get templates of their own.
QString templateKey(int untilStep)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const qx::schema::Step& step : qx::schema::StepRegistry::instance().steps()) {
        if (untilStep >= 0 && step.number > untilStep)
            break;
        for (const QString& part : {QString::number(step.number), step.description, step.script,
                                    step.sqliteScript, step.postgresScript})
            hash.addData((part + u'\x1f').toUtf8());
    }
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(hash.result().toHex().left(16)),
                                       untilStep < 0 ? QStringLiteral("x") : QString::number(untilStep));
}

// The shared PostgreSQL template of untilStep: QX_TEST_PG_SHARED_TEMPLATES
// (set by CTest, which drops these databases before and after the run) and
// the key. Empty when not set.
QString sharedTemplateName(int untilStep)
{
    const QString prefix = qEnvironmentVariable("QX_TEST_PG_SHARED_TEMPLATES");
    return prefix.isEmpty() ? QString() : prefix.toLower() + u'_' + templateKey(untilStep);
}

// The template database of untilStep, made and upgraded once per process,
// or once per test run when the run shares them: the first process to finish
// one publishes it by renaming it (a process that loses the race keeps its own).
QString postgresTemplate(int untilStep)
{
    static std::mutex mutex;
    static QHash<QString, QString> templates;
    std::lock_guard lock(mutex);
    if (untilStep != 0)
        qx::schema::registerBuiltins();
    const QString known = knownSteps(untilStep);
    if (auto it = templates.constFind(known); it != templates.constEnd())
        return *it;
    if (templates.isEmpty())
        dropStaleDatabases();
    const QString shared = sharedTemplateName(untilStep);
    if (!shared.isEmpty() && databasesNamed(shared).contains(shared)) {
        templates.insert(known, shared);
        return shared;
    }
    QString name = QStringLiteral("qxt_%1_tmpl%2_%3")
                       .arg(::getpid())
                       .arg(untilStep < 0 ? QStringLiteral("x") : QString::number(untilStep))
                       .arg(templates.size());
    adminExec({QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(name)});
    if (untilStep != 0) {
        ConnectionProfile p = postgresServerProfile();
        p.database = name;
        auto db = Database::open(p);
        qx::schema::upgrade(*db, untilStep);
        db->close();
    }
    if (!shared.isEmpty()) {
        try {
            adminExec({QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(name, shared)});
            name = shared;
        } catch (const std::runtime_error&) {
            // Another process published it first.
        }
    }
    templates.insert(known, name);
    return name;
}

// The migrated SQLite file of untilStep, made once per process, or once per
// test run when QX_TEST_SQLITE_SHARED_TEMPLATES names a folder (CTest empties
// it before and after the run): the first process to make one publishes a
// copy there by renaming it into place. A test database starts as a copy of
// it instead of running every step again.
QString sqliteTemplate(int untilStep, const qx::db::OpenOptions& options)
{
    static std::mutex mutex;
    static QHash<QString, QString> templates;
    std::lock_guard lock(mutex);
    qx::schema::registerBuiltins();
    const QString known = knownSteps(untilStep);
    if (auto it = templates.constFind(known); it != templates.constEnd())
        return *it;
    const QString sharedFolder = qEnvironmentVariable("QX_TEST_SQLITE_SHARED_TEMPLATES");
    const QString shared = sharedFolder.isEmpty()
        ? QString()
        : QDir(sharedFolder).filePath(templateKey(untilStep) + QStringLiteral(".qxdb"));
    if (!shared.isEmpty() && QFile::exists(shared)) {
        templates.insert(known, shared);
        return shared;
    }
    static QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    ConnectionProfile p;
    p.engine = Engine::SQLite;
    p.sqlitePath = QDir(folder.path()).filePath(
        QStringLiteral("template_%1_%2.qxdb")
            .arg(untilStep < 0 ? QStringLiteral("x") : QString::number(untilStep))
            .arg(templates.size()));
    qx::db::OpenOptions o = options;
    o.createIfMissing = true;
    {
        auto db = Database::open(p, o);
        qx::schema::upgrade(*db, untilStep);
        db->close();
    }
    QString path = p.sqlitePath;
    if (!shared.isEmpty() && !QFile::exists(path + QStringLiteral("-wal")) && QDir().mkpath(sharedFolder)) {
        const QString part = shared + QStringLiteral(".%1").arg(::getpid());
        if (QFile::copy(path, part) && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(shared).constData()) == 0)
            path = shared;
        else
            QFile::remove(part);
    }
    templates.insert(known, path);
    return path;
}

// Copies the template with its write-ahead log, should closing have left one.
void copySqliteFile(const QString& from, const QString& to)
{
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        if (suffix.isEmpty() || QFile::exists(from + suffix)) {
            QFile source(from + suffix);
            if (!source.copy(to + suffix))
                throw std::runtime_error("cannot copy the template database " + (from + suffix).toStdString() +
                                         " to " + to.toStdString() + ": " + source.errorString().toStdString());
        }
    }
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
        if (untilStep != 0)
            copySqliteFile(sqliteTemplate(untilStep, o), t->profile_.sqlitePath);
        else
            o.createIfMissing = true;
        t->db_ = Database::open(t->profile_, o);
    } else {
        static std::atomic<int> counter{0};
        const QString tmpl = postgresTemplate(untilStep);
        t->profile_ = postgresServerProfile();
        t->profile_.database = QStringLiteral("qxt_%1_%2").arg(::getpid()).arg(++counter);
        // FILE_COPY: the default block-by-block copy through the WAL took
        // twice as long for a template this small.
        adminExec({QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(t->profile_.database, tmpl)});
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

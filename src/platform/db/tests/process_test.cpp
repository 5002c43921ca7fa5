// SPDX-License-Identifier: GPL-3.0-or-later
// A second program and a killed program: the session lock of an embedded
// database, and what a crash leaves behind.
#include "support/test_database.h"
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <unistd.h>

using namespace qx::db;

namespace {

class CrashTest : public qx::test::DatabaseTest {};
class SecondProgramTest : public qx::test::DatabaseTest {};

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "absent";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Another name of the test database: the path itself, a symlink or a hard link.
enum class Naming { SamePath, Symlink, HardLink };

QString nameFor(Naming naming, const QString& path)
{
    const QString other = QFileInfo(path).absolutePath() + QStringLiteral("/inna-nazwa.qxdb");
    switch (naming) {
    case Naming::SamePath:
        return path;
    case Naming::Symlink:
        return QFile::link(path, other) ? other : QString();
    case Naming::HardLink:
        return ::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0
                   ? other : QString();
    }
    return {};
}

struct ChildResult {
    int exitCode = -1;
    QString out;
};

ChildResult openInChild(const QString& sqlitePath)
{
    ConnectionProfile p;
    p.engine = Engine::SQLite;
    p.sqlitePath = sqlitePath;
    QProcess child;
    child.start(QStringLiteral(QX_DB_CHILD), {QStringLiteral("open"), p.toString()});
    if (!child.waitForFinished(30000))
        return {};
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput())};
}

} // namespace

TEST_P(CrashTest, KilledProgramLeavesCommittedRowsOnly)
{
    edit().exec(QStringLiteral("CREATE TABLE T_CRASH (ID INTEGER NOT NULL PRIMARY KEY, N VARCHAR(10))"));
    testDatabase().close();

    QProcess child;
    child.start(QStringLiteral(QX_DB_CHILD), {QStringLiteral("crash"), testDatabase().profileText()});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    while (!out.contains("READY") && timer.elapsed() < 30000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(500);
        out += child.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("READY")) << out.toStdString() << child.readAllStandardError().toStdString();
    child.kill();   // SIGKILL: no destructor, no rollback, no close
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    testDatabase().reopen();
    Result r = edit().exec(QStringLiteral("SELECT ID, N FROM T_CRASH ORDER BY ID"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 1);
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("A"));
    r.next();
    EXPECT_TRUE(r.eof()) << "the uncommitted row survived the crash";
}

TEST_P(SecondProgramTest, SecondProgramIsRefusedAndChangesNothing)
{
    edit().exec(QStringLiteral("CREATE TABLE T_A (X INTEGER)"));
    edit().exec(QStringLiteral("INSERT INTO T_A VALUES (1)"));
    const QString path = testDatabase().profile().sqlitePath;
    const QByteArray before = fileHash(path) + fileHash(path + QStringLiteral("-wal"));

    QProcess child;
    child.start(QStringLiteral(QX_DB_CHILD), {QStringLiteral("open"), testDatabase().profileText()});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 3) << out.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("ERROR %1").arg(int(ErrorKind::DatabaseInUse)))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("jest używana przez inny program"))) << out.toStdString();
    EXPECT_EQ(fileHash(path) + fileHash(path + QStringLiteral("-wal")), before);

    // This process may open the file again (the lock is shared within it)...
    auto again = testDatabase().openSession();
    EXPECT_EQ(again->connection(LogicalConnection::Edit).exec(QStringLiteral("SELECT COUNT(*) FROM T_A")).value(0).toInt(), 1);
    again.reset();
    // ... and once it lets go, the other program gets in.
    testDatabase().close();
    QProcess third;
    third.start(QStringLiteral(QX_DB_CHILD), {QStringLiteral("open"), testDatabase().profileText()});
    ASSERT_TRUE(third.waitForFinished(30000));
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardOutput().toStdString();
}

// The lock is on the file, not on the name it is opened by: a symlink or a
// hard link to a database in use is refused like the path itself.
TEST_P(SecondProgramTest, RefusedByAnyNameOfTheFile)
{
    edit().exec(QStringLiteral("CREATE TABLE T_A (X INTEGER)"));
    edit().exec(QStringLiteral("INSERT INTO T_A VALUES (1)"));
    const QString path = testDatabase().profile().sqlitePath;
    const struct {
        Naming naming;
        const char* what;
    } cases[] = {{Naming::SamePath, "same path"}, {Naming::Symlink, "symlink"}, {Naming::HardLink, "hard link"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = nameFor(c.naming, path);
        ASSERT_FALSE(name.isEmpty());
        const QByteArray before = fileHash(path) + fileHash(path + QStringLiteral("-wal"));

        const ChildResult refused = openInChild(name);
        EXPECT_EQ(refused.exitCode, 3) << refused.out.toStdString();
        EXPECT_TRUE(refused.out.startsWith(QStringLiteral("ERROR %1").arg(int(ErrorKind::DatabaseInUse))))
            << refused.out.toStdString();
        EXPECT_TRUE(refused.out.contains(QStringLiteral("jest używana przez inny program"))) << refused.out.toStdString();
        EXPECT_EQ(fileHash(path) + fileHash(path + QStringLiteral("-wal")), before);

        // Released, the file opens by that name.
        testDatabase().close();
        const ChildResult opened = openInChild(name);
        EXPECT_EQ(opened.exitCode, 0) << opened.out.toStdString();
        testDatabase().reopen();
        if (name != path)
            QFile::remove(name);
    }
}

// Within this process a symlink shares the session; a hard link is a second
// name SQLite would keep a second log for, and is refused.
TEST_P(SecondProgramTest, SameProcessSharesOnlyTheOneFile)
{
    edit().exec(QStringLiteral("CREATE TABLE T_A (X INTEGER)"));
    edit().exec(QStringLiteral("INSERT INTO T_A VALUES (1)"));
    const QString path = testDatabase().profile().sqlitePath;
    ConnectionProfile p = testDatabase().profile();

    p.sqlitePath = nameFor(Naming::Symlink, path);
    ASSERT_FALSE(p.sqlitePath.isEmpty());
    {
        auto viaLink = Database::open(p);
        EXPECT_EQ(viaLink->connection(LogicalConnection::Edit).exec(QStringLiteral("SELECT COUNT(*) FROM T_A")).value(0).toInt(), 1);
    }
    QFile::remove(p.sqlitePath);

    p.sqlitePath = nameFor(Naming::HardLink, path);
    ASSERT_FALSE(p.sqlitePath.isEmpty());
    try {
        Database::open(p);
        ADD_FAILURE() << "a hard link to the open database was opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::DatabaseInUse);
        EXPECT_TRUE(e.message().contains(QStringLiteral("jest używana przez inny program")));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, CrashTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, SecondProgramTest, ::testing::Values(Engine::SQLite), qx::test::engineName);

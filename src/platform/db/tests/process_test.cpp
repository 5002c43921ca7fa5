// SPDX-License-Identifier: GPL-3.0-or-later
// A second program and a killed program: the session lock of an embedded
// database, and what a crash leaves behind.
#include "support/test_database.h"
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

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

INSTANTIATE_TEST_SUITE_P(Db, CrashTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, SecondProgramTest, ::testing::Values(Engine::SQLite), qx::test::engineName);

// SPDX-License-Identifier: GPL-3.0-or-later
// Two sessions at once: identifiers, row locks.
#include "platform/db/row_lock.h"
#include "support/test_database.h"
#include <QElapsedTimer>
#include <latch>
#include <set>
#include <thread>

using namespace qx::db;

namespace {

class IdentifierTest : public qx::test::DatabaseTest {};
class RowLockTest : public qx::test::DatabaseTest {};
class LostConnectionTest : public qx::test::DatabaseTest {};

// The lines of the time-out a second editor of a held row gets, the first
// the time-out's own; none (and a failure) when it got the row.
QStringList timeOutLines(Connection& b, const QString& table, const QString& keyColumn, const QVariant& key)
{
    try {
        b.lockRow(table, keyColumn, key, 1);
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::LockTimeout);
        const QStringList lines = e.message().split(u'\n');
        EXPECT_TRUE(lines[0].contains(QStringLiteral("Upłynął limit czasu"))) << e.message().toStdString();
        return lines;
    }
    ADD_FAILURE() << "the locked row was handed out twice";
    return {};
}

} // namespace

TEST_P(IdentifierTest, TwoSessionsDrawDistinctIdentifiers)
{
    constexpr int kEach = 200;
    std::vector<qlonglong> drawn[2];
    std::string failure[2];
    std::latch start(2);
    auto draw = [&](int who) {
        try {
            // Each draw commits (and syncs) while the other waits; on a loaded
            // machine 200 of them outlast the 5 s a user waits for a lock,
            // which is not what this test is about.
            OpenOptions options = testDatabase().options();
            options.busyTimeoutMs = 120'000;
            auto session = Database::open(testDatabase().profile(), options);
            Connection& ids = session->connection(LogicalConnection::MaxValues);
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i)
                drawn[who].push_back(ids.exec(QStringLiteral("exec rv_max 77")).value(0).toLongLong());
        } catch (const DbError& e) {
            failure[who] = e.message().toStdString();
        }
    };
    std::thread a(draw, 0), b(draw, 1);
    a.join();
    b.join();
    ASSERT_EQ(failure[0], "");
    ASSERT_EQ(failure[1], "");
    std::set<qlonglong> all(drawn[0].begin(), drawn[0].end());
    all.insert(drawn[1].begin(), drawn[1].end());
    EXPECT_EQ(all.size(), size_t(2 * kEach));
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 2 * kEach);
    for (const auto& mine : drawn)
        EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end()));
}

TEST_P(RowLockTest, SecondSessionTimesOutOnALockedRow)
{
    Connection& a = edit();
    a.exec(QStringLiteral("CREATE TABLE T_L (ID INTEGER NOT NULL PRIMARY KEY, N VARCHAR(10))"));
    a.exec(QStringLiteral("INSERT INTO T_L VALUES (1, 'jeden')"));
    a.exec(QStringLiteral("INSERT INTO T_L VALUES (2, 'dwa')"));
    a.begin();
    ASSERT_FALSE(a.lockRow(QStringLiteral("T_L"), QStringLiteral("ID"), 1, 5).eof());

    auto other = testDatabase().openSession();
    Connection& b = other->connection(LogicalConnection::Edit);
    b.begin();
    QElapsedTimer timer;
    timer.start();
    try {
        b.lockRow(QStringLiteral("T_L"), QStringLiteral("ID"), 1, 1);
        FAIL() << "the locked row was handed out twice";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::LockTimeout);
        EXPECT_TRUE(e.message().contains(QStringLiteral("Upłynął limit czasu"))) << e.message().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 3000);
    // B's transaction goes on: other rows, plain reads.
    Result two = b.lockRow(QStringLiteral("T_L"), QStringLiteral("ID"), 2, 1);
    EXPECT_EQ(two.value(QStringLiteral("N")).toString(), QStringLiteral("dwa"));
    EXPECT_EQ(b.exec(QStringLiteral("SELECT N FROM T_L WHERE ID = 1")).value(0).toString(), QStringLiteral("jeden"));
    // Reads of other sessions do not wait on the lock.
    EXPECT_EQ(other->connection(LogicalConnection::Browse).exec(QStringLiteral("SELECT COUNT(*) FROM T_L")).value(0).toInt(), 2);
    a.rollback();
    EXPECT_FALSE(b.lockRow(QStringLiteral("T_L"), QStringLiteral("ID"), 1, 1).eof());
    b.commit();
}

// The time-out names the holding session on a line of its own, whether it
// locked the row or changed it; while a third session holds another row of
// the table the server cannot tell which of the two it is, and nothing is said.
TEST_P(RowLockTest, TheTimeOutNamesTheSessionHoldingTheRowWhenTheServerCanTell)
{
    edit().exec(QStringLiteral("CREATE TABLE T_H (ID INTEGER NOT NULL PRIMARY KEY, N VARCHAR(10))"));
    edit().exec(QStringLiteral("INSERT INTO T_H VALUES (1, 'jeden'), (2, 'dwa')"));
    OpenOptions named = testDatabase().options();
    named.applicationName = QStringLiteral("QX-PeLtO - Anna");
    auto holder = Database::open(testDatabase().profile(), named);
    Connection& a = holder->connection(LogicalConnection::Edit);
    auto third = testDatabase().openSession();
    Connection& c = third->connection(LogicalConnection::Edit);
    const QString line = QLatin1String(LockHolderLine) + QStringLiteral("QX-PeLtO - Anna (użytkownik serwera ")
                         + testDatabase().profile().user;
    const struct {
        const char* how;
        bool another;
    } cases[] = {{"lock", false}, {"update", false}, {"lock", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.how) + (k.another ? ", another row held" : ""));
        a.begin();
        if (QByteArray(k.how) == "lock")
            a.lockRow(QStringLiteral("T_H"), QStringLiteral("ID"), 1, 5);
        else
            a.exec(QStringLiteral("UPDATE T_H SET N = 'zmiana' WHERE ID = 1"));
        if (k.another) {
            c.begin();
            c.lockRow(QStringLiteral("T_H"), QStringLiteral("ID"), 2, 5);
        }
        Connection& b = edit();
        b.begin();
        const QStringList lines = timeOutLines(b, QStringLiteral("T_H"), QStringLiteral("ID"), 1);
        EXPECT_EQ(lines.size(), k.another ? 1 : 2) << lines.join(u'|').toStdString();
        if (!k.another && lines.size() == 2)
            EXPECT_TRUE(lines[1].startsWith(line)) << lines[1].toStdString();
        b.rollback();
        a.rollback();
        if (k.another)
            c.rollback();
    }
}

// A database made from the same template numbers its tables as this one
// does: a session there holding a row of its own copy of the table is not
// taken for a second candidate, and the holder here is still named.
TEST_P(RowLockTest, ASessionOfAnotherDatabaseIsNoCandidateForTheHolder)
{
    const QString counterRow = QStringLiteral("INSERT INTO QX_ID_COUNTER (TABLE_NO, LAST_ID) VALUES (9001, 1)");
    edit().exec(counterRow);
    auto otherDatabase = qx::test::TestDatabase::create(Engine::PostgreSQL);
    Connection& foreign = otherDatabase->db().connection(LogicalConnection::Edit);
    foreign.exec(counterRow);
    const QString tableNumber = QStringLiteral("SELECT CAST(to_regclass('qx_id_counter') AS OID)");
    ASSERT_EQ(foreign.exec(tableNumber).value(0).toLongLong(), edit().exec(tableNumber).value(0).toLongLong())
        << "both databases' copies of the table should have one number";
    foreign.begin();
    foreign.lockRow(QStringLiteral("QX_ID_COUNTER"), QStringLiteral("TABLE_NO"), 9001, 5);

    OpenOptions named = testDatabase().options();
    named.applicationName = QStringLiteral("QX-PeLtO - Anna");
    auto holder = Database::open(testDatabase().profile(), named);
    Connection& a = holder->connection(LogicalConnection::Edit);
    a.begin();
    a.lockRow(QStringLiteral("QX_ID_COUNTER"), QStringLiteral("TABLE_NO"), 9001, 5);
    Connection& b = edit();
    b.begin();
    const QStringList lines = timeOutLines(b, QStringLiteral("QX_ID_COUNTER"), QStringLiteral("TABLE_NO"), 9001);
    EXPECT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    if (lines.size() == 2)
        EXPECT_TRUE(lines[1].startsWith(QLatin1String(LockHolderLine) + QStringLiteral("QX-PeLtO - Anna ")))
            << lines[1].toStdString();
    b.rollback();
    a.rollback();
    foreign.rollback();
}

TEST_P(LostConnectionTest, KilledServerSessionIsReportedAsLost)
{
    Connection& victim = edit();
    const qlonglong pid = victim.exec(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
    victim.begin();
    auto other = testDatabase().openSession();
    other->connection(LogicalConnection::Edit)
        .exec(QStringLiteral("SELECT pg_terminate_backend(?)"), Params(QVariantList{pid}));
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            victim.exec(QStringLiteral("SELECT 1"));
            FAIL() << "a statement ran on a terminated session";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::ConnectionLost) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("ConnectionWrite"))) << e.message().toStdString();
        }
    }
    EXPECT_FALSE(victim.inTransaction());
    // The other logical connections of the session are their own.
    EXPECT_EQ(db().connection(LogicalConnection::Browse).exec(QStringLiteral("SELECT 2")).value(0).toInt(), 2);
}

TEST_P(LostConnectionTest, EachLogicalConnectionIsASessionWithTheProgramName)
{
    std::set<qlonglong> pids;
    for (auto which : {LogicalConnection::Browse, LogicalConnection::Edit, LogicalConnection::MaxValues}) {
        Result r = db().connection(which).exec(QStringLiteral(
            "SELECT pg_backend_pid(), application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()"));
        pids.insert(r.value(0).toLongLong());
        EXPECT_EQ(r.value(1).toString(), QStringLiteral("QX-Pelto testy"));
    }
    EXPECT_EQ(pids.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Db, IdentifierTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
// On SQLite a second program is refused at open (SecondProgramTest) and the
// session holds the only writer; the row lock is the server's business.
INSTANTIATE_TEST_SUITE_P(Db, RowLockTest, ::testing::Values(Engine::PostgreSQL), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, LostConnectionTest, ::testing::Values(Engine::PostgreSQL), qx::test::engineName);

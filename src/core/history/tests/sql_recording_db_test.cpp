// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/sql_recording.h"
#include "history_fixture.h"
#include <QDateTime>

namespace qx::test {
namespace {

class SqlRecordingDbTest : public HistoryDbTest {
protected:
    // Runs the statement on the editing connection the way the data module's
    // connections report it.
    void run(TNagrywanieSQL& r, const QString& sql, const QVariantList& params = {})
    {
        r.EditConnectionWillExecute(sql, qx::db::Params(params));
        edit().exec(sql, qx::db::Params(params));
        r.BrowseConnectionExecuteComplete();
    }
    QStringList followMe(const QString& table = QStringLiteral("RV_FOLLOW_ME"))
    {
        QStringList out;
        for (auto q = edit().exec(QStringLiteral("SELECT IDUZytkownika, Command FROM %1 ORDER BY StartTime, Command").arg(table));
             !q.eof(); q.next())
            out << QStringLiteral("%1|%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return out;
    }
};

TEST_P(SqlRecordingDbTest, TheFlushWritesWhatWasRecordedUnderTheUser)
{
    exec(QStringLiteral("CREATE TABLE QXT_T (A INTEGER, B INTEGER)"));
    TNagrywanieSQL r;
    r.Wlacz(true);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    run(r, QStringLiteral("insert into QXT_T (A, B)\r\nvalues (?, ?)"), {5, QVariant()});
    r.FlushSqlRecording(*dm);
    EXPECT_FALSE(r.Wlaczone());
    EXPECT_TRUE(r.Nagrane().empty());
    EXPECT_EQ(followMe(), QStringList{QStringLiteral("2000|insert into QXT_T (A, B) values (5, NULL) ")});
    auto q = edit().exec(QStringLiteral("SELECT StartTime, EndTime FROM RV_FOLLOW_ME"));
    EXPECT_GE(q.value(0).toDateTime(), before);
    EXPECT_GE(q.value(1).toDateTime(), q.value(0).toDateTime());
    // Flushing again writes nothing twice, and the flush's own inserts were
    // never recorded.
    r.FlushSqlRecording(*dm);
    EXPECT_EQ(followMe().size(), 1);
}

TEST_P(SqlRecordingDbTest, TheDataModulesStatementsAreRecordedAndWrittenWhenItGoes)
{
    exec(QStringLiteral("CREATE TABLE QXT_R (A INTEGER)"));
    PodlaczNagrywanieSQL(*dm);
    NagrywanieSQL().Wlacz(true);
    dm->ExecSql(QStringLiteral("insert into QXT_R (A) values (7)"));
    EXPECT_EQ(NagrywanieSQL().Nagrane().size(), 1u);
    dm->BeforeDestroy.front()(*dm);   // what the data module's destructor runs first
    dm->BeforeDestroy.clear();
    EXPECT_EQ(followMe(), QStringList{QStringLiteral("2000|insert into QXT_R (A) values (7)")});
    // Unhooked: later statements are not recorded.
    NagrywanieSQL().Wlacz(true);
    dm->ExecSql(QStringLiteral("insert into QXT_R (A) values (8)"));
    EXPECT_TRUE(NagrywanieSQL().Nagrane().empty());
    NagrywanieSQL().Wlacz(false);
}

TEST_P(SqlRecordingDbTest, WithRecordingOffNothingIsWritten)
{
    TNagrywanieSQL r;
    run(r, QStringLiteral("select 1"));
    r.FlushSqlRecording(*dm);
    EXPECT_TRUE(followMe().isEmpty());
}

TEST_P(SqlRecordingDbTest, AFailingInsertDoesNotStopTheOthers)
{
    // A table of the test's own that refuses one of the recorded texts.
    exec(QStringLiteral("CREATE TABLE QXT_FOLLOW_ME (IDUZytkownika INTEGER NOT NULL, "
                        "Command TEXT CHECK (Command <> 'select 2'), StartTime TIMESTAMP, EndTime TIMESTAMP)"));
    TNagrywanieSQL r(QStringLiteral("QXT_FOLLOW_ME"));
    r.Wlacz(true);
    run(r, QStringLiteral("select 1"));
    run(r, QStringLiteral("select 2"));
    run(r, QStringLiteral("select 3"));
    EXPECT_NO_THROW(r.FlushSqlRecording(*dm));
    EXPECT_EQ(followMe(QStringLiteral("QXT_FOLLOW_ME")),
              (QStringList{QStringLiteral("2000|select 1"), QStringLiteral("2000|select 3")}));

    // No table at all.
    exec(QStringLiteral("DROP TABLE QXT_FOLLOW_ME"));
    r.Wlacz(true);
    run(r, QStringLiteral("select 4"));
    EXPECT_NO_THROW(r.FlushSqlRecording(*dm));
}

TEST_P(SqlRecordingDbTest, NoPasswordHashReachesTheRecording)
{
    addUser(2000, {2});
    TNagrywanieSQL r;
    r.Wlacz(true);
    const QString hash = QStringLiteral("5e884898da28047151d0e56f8dc6292773603d0d6aabbdd62a11ef721d1542d8");
    const QString salt = QStringLiteral("c29sLXRlc3Rvd2E=");
    run(r, QStringLiteral("update RV_UZYTKOWNIK set HASLO_HASH = ?, HASLO_SOL = ?, HASLO_ITERACJE = ? where ID = ?"),
        {hash, salt, 100000, 2000});
    run(r, QStringLiteral("update RV_UZYTKOWNIK set HASLO_HASH = '") + hash + QStringLiteral("', HASLO_SOL = '") + salt
               + QStringLiteral("' where ID = 2000"));
    r.FlushSqlRecording(*dm);
    const QStringList rows = followMe();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT HASLO_HASH FROM RV_UZYTKOWNIK WHERE ID = 2000")).toString(), hash);
    for (const QString& row : rows) {
        EXPECT_FALSE(row.contains(hash)) << row.toStdString();
        EXPECT_FALSE(row.contains(salt)) << row.toStdString();
        EXPECT_TRUE(row.contains(QLatin1String("HASLO_HASH")));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SqlRecordingDbTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test

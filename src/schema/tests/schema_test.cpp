// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/procedures.h"
#include "schema/schema.h"
#include "support/test_database.h"
#include <QDate>
#include <QTemporaryDir>
#include <latch>
#include <set>
#include <thread>

using namespace qx::db;
using qx::test::TestDatabase;

namespace {

bool tableExists(Database& db, const QString& name)
{
    Connection& c = db.connection(LogicalConnection::Edit);
    Result r = db.engine() == Engine::SQLite
        ? c.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"),
                 Params(QVariantList{name}))
        : c.exec(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_tables WHERE tablename = lower(?)"),
                 Params(QVariantList{name}));
    return r.value(0).toInt() > 0;
}

class SchemaTest : public qx::test::DatabaseTest {};
class SchemaUpgradeTest : public ::testing::TestWithParam<Engine> {};

} // namespace

TEST_P(SchemaTest, NewDatabaseHasEveryStep)
{
    EXPECT_EQ(db().schemaVersion(), qx::schema::StepRegistry::instance().latest());
    EXPECT_TRUE(tableExists(db(), QStringLiteral("QX_SCHEMA_VERSION")));
    EXPECT_TRUE(tableExists(db(), QStringLiteral("QX_ID_COUNTER")));
    // Upgrading again changes nothing.
    EXPECT_EQ(qx::schema::upgrade(db()), qx::schema::StepRegistry::instance().latest());
    Result r = edit().exec(QStringLiteral("SELECT COUNT(*) FROM QX_SCHEMA_VERSION"));
    EXPECT_EQ(r.value(0).toInt(), int(qx::schema::StepRegistry::instance().steps().size()));
}

TEST_P(SchemaTest, RvMaxGivesConsecutiveIdentifiersPerTable)
{
    Connection& ids = db().connection(LogicalConnection::MaxValues);
    for (qlonglong expected = 1; expected <= 5; ++expected) {
        Result r = ids.exec(QStringLiteral("exec rv_max 12"));
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.value(0).toLongLong(), expected);
    }
    EXPECT_EQ(ids.exec(QStringLiteral("rv_max 13")).value(0).toLongLong(), 1);
    EXPECT_EQ(edit().exec(QStringLiteral("EXEC RV_MAX;1 12")).value(0).toLongLong(), 6);
}

// A block drawn at once is the counter's next numbers, shared with rv_max
// both ways and committed apart from the caller's transaction.
TEST_P(SchemaTest, ABlockOfIdentifiersIsTheCountersNextNumbers)
{
    Connection& c = edit();
    EXPECT_EQ(qx::schema::reserveIdentifiers(c, 21, 4), 1);   // a counter not used before
    EXPECT_EQ(c.exec(QStringLiteral("exec rv_max 21")).value(0).toLongLong(), 5);
    c.begin();
    EXPECT_EQ(qx::schema::reserveIdentifiers(c, 21, 100), 6);
    c.rollback();
    // The server's identifier session committed the block; SQLite's one
    // connection took it back with the rollback.
    EXPECT_EQ(c.exec(QStringLiteral("exec rv_max 21")).value(0).toLongLong(), GetParam() == Engine::PostgreSQL ? 106 : 6);
    EXPECT_EQ(qx::schema::reserveIdentifiers(c, 22, 1), 1);
    EXPECT_THROW(qx::schema::reserveIdentifiers(c, 21, 0), DbError);
}

TEST_P(SchemaTest, RvMaxRefusesBadArguments)
{
    Connection& ids = db().connection(LogicalConnection::MaxValues);
    for (const char* bad : {"exec rv_max", "exec rv_max 'abc'", "exec rv_max 1, 2"}) {
        try {
            ids.exec(QString::fromUtf8(bad));
            ADD_FAILURE() << bad;
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Syntax) << bad;
        }
    }
}

TEST_P(SchemaTest, ScalarFunctionsAnswerAlike)
{
    Connection& c = edit();
    const struct { const char* arg; QDate begin, end; } dates[] = {
        {"2024-02-15", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"2023-02-01", QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {"2024-12-31", QDate(2024, 12, 1), QDate(2024, 12, 31)},
        {"2100-04-30", QDate(2100, 4, 1), QDate(2100, 4, 30)},
    };
    for (const auto& d : dates) {
        Result r = c.exec(QStringLiteral("SELECT RV_BeginOfMonth(:d), RV_EndOfMonth(:d)"),
                          Params(QVariantMap{{QStringLiteral("d"), QString::fromLatin1(d.arg)}}));
        EXPECT_EQ(r.value(0).toDate(), d.begin) << d.arg;
        EXPECT_EQ(r.value(1).toDate(), d.end) << d.arg;
    }
    // Bound dates and stored dates behave the same.
    c.exec(QStringLiteral("CREATE TABLE T_DATY (D DATE)"));
    c.exec(QStringLiteral("INSERT INTO T_DATY VALUES (?)"), Params(QVariantList{QDate(2013, 3, 17)}));
    Result r = c.exec(QStringLiteral("SELECT COUNT(*) FROM T_DATY WHERE RV_BeginOfMonth(D) = ? AND RV_EndOfMonth(D) = ?"),
                      Params(QVariantList{QDate(2013, 3, 1), QDate(2013, 3, 31)}));
    EXPECT_EQ(r.value(0).toInt(), 1);

    Result bits = c.exec(QStringLiteral("SELECT RV_GetBit(5, 0), RV_GetBit(5, 1), RV_GetBit(5, 2), "
                                        "RV_GetBit(64, 6), RV_GetBit(0, 4), RV_GetBit(NULL, 1)"));
    EXPECT_EQ(bits.value(0).toInt(), 1);
    EXPECT_EQ(bits.value(1).toInt(), 0);
    EXPECT_EQ(bits.value(2).toInt(), 1);
    EXPECT_EQ(bits.value(3).toInt(), 1);
    EXPECT_EQ(bits.value(4).toInt(), 0);
    EXPECT_TRUE(bits.value(5).isNull());
}

TEST_P(SchemaUpgradeTest, UpgradesADatabaseMadeAtStepOne)
{
    auto t = TestDatabase::create(GetParam(), 1);
    EXPECT_EQ(t->db().schemaVersion(), 1);
    EXPECT_FALSE(tableExists(t->db(), QStringLiteral("QX_ID_COUNTER")));
    EXPECT_EQ(qx::schema::upgrade(t->db()), qx::schema::StepRegistry::instance().latest());
    EXPECT_TRUE(tableExists(t->db(), QStringLiteral("QX_ID_COUNTER")));
    EXPECT_EQ(t->db().connection(LogicalConnection::MaxValues).exec(QStringLiteral("exec rv_max 1")).value(0).toInt(), 1);
    Result f = t->db().connection(LogicalConnection::Edit).exec(QStringLiteral("SELECT RV_GetBit(8, 3)"));
    EXPECT_EQ(f.value(0).toInt(), 1);
}

TEST_P(SchemaUpgradeTest, RefusesADatabaseOfANewerProgram)
{
    auto t = TestDatabase::create(GetParam());
    const int future = qx::schema::StepRegistry::instance().latest() + 1;
    Connection& c = t->db().connection(LogicalConnection::Edit);
    c.exec(QStringLiteral("INSERT INTO QX_SCHEMA_VERSION (STEP, DESCRIPTION, APPLIED_AT) VALUES (?, 'z przyszłości', '2099-01-01')"),
           Params(QVariantList{future}));
    try {
        qx::schema::upgrade(t->db());
        FAIL() << "a newer schema was accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::SchemaTooNew);
        EXPECT_TRUE(e.message().contains(QStringLiteral("nowszej wersji programu"))) << e.message().toStdString();
    }
    EXPECT_EQ(t->db().schemaVersion(), future);
    EXPECT_FALSE(t->db().connection(LogicalConnection::Edit).inTransaction());
}

TEST_P(SchemaUpgradeTest, TwoSessionsUpgradingAtOnceApplyEachStepOnce)
{
    auto t = TestDatabase::create(GetParam(), 0);
    EXPECT_EQ(t->db().schemaVersion(), 0);
    std::string failure[2];
    int reached[2] = {0, 0};
    std::latch start(2);
    auto run = [&](int who) {
        try {
            auto session = t->openSession();
            start.arrive_and_wait();
            reached[who] = qx::schema::upgrade(*session);
        } catch (const DbError& e) {
            failure[who] = e.message().toStdString();
        }
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    EXPECT_EQ(failure[0], "");
    EXPECT_EQ(failure[1], "");
    const int latest = qx::schema::StepRegistry::instance().latest();
    EXPECT_EQ(reached[0], latest);
    EXPECT_EQ(reached[1], latest);
    Result r = t->db().connection(LogicalConnection::Edit).exec(QStringLiteral("SELECT COUNT(*) FROM QX_SCHEMA_VERSION"));
    EXPECT_EQ(r.value(0).toInt(), int(qx::schema::StepRegistry::instance().steps().size()));
}

TEST_P(SchemaUpgradeTest, OpenDatabaseCreatesANewDatabase)
{
    if (GetParam() == Engine::SQLite) {
        QTemporaryDir dir;
        ConnectionProfile p;
        p.sqlitePath = dir.filePath(QStringLiteral("nowa.qxdb"));
        OpenOptions o;
        o.createIfMissing = true;
        auto db = qx::schema::openDatabase(p, o);
        EXPECT_EQ(db->schemaVersion(), qx::schema::StepRegistry::instance().latest());
    } else {
        auto t = TestDatabase::create(GetParam(), 0);
        const ConnectionProfile p = t->profile();
        t->close();
        auto db = qx::schema::openDatabase(p, t->options());
        EXPECT_EQ(db->schemaVersion(), qx::schema::StepRegistry::instance().latest());
    }
}

INSTANTIATE_TEST_SUITE_P(Db, SchemaTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, SchemaUpgradeTest, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Databases for tests, on each engine.
//
//   class MyTest : public qx::test::DatabaseTest {};
//   TEST_P(MyTest, Works) { db().connection(qx::db::LogicalConnection::Edit).exec(...); }
//   INSTANTIATE_TEST_SUITE_P(Db, MyTest, ::testing::ValuesIn(qx::test::engines()),
//                            qx::test::engineName);
//
// The parameter names are "SQLite" and "PostgreSQL": CTest runs every
// qx_db_test program once per engine with the filters */SQLite and
// */PostgreSQL. A PostgreSQL test reads the server from QX_TEST_PG_HOST,
// QX_TEST_PG_PORT and QX_TEST_PG_USER (scripts/test.sh starts one) and fails,
// never skips, when they are missing.
#include "platform/db/database.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qx::test {

std::vector<qx::db::Engine> engines();
std::string engineName(const ::testing::TestParamInfo<qx::db::Engine>& info);

// A fresh database of its own: SQLite a file in a private temporary folder,
// PostgreSQL a new database on the test server (copied from a template made
// once per process), dropped again by the destructor.
class TestDatabase {
public:
    // Upgraded to the latest schema step, or to untilStep (0: no schema at all).
    static std::unique_ptr<TestDatabase> create(qx::db::Engine engine, int untilStep = -1);
    ~TestDatabase();

    qx::db::Database& db();                     // the session opened by create()
    const qx::db::ConnectionProfile& profile() const { return profile_; }
    qx::db::OpenOptions options() const;        // what sessions of this database open with
    QString profileText() const { return profile_.toString(); }   // for child processes
    // A second, independent session on the same database (on SQLite a second
    // physical connection of this process, sharing the session lock).
    std::unique_ptr<qx::db::Database> openSession() const;
    void close();    // closes db(), e.g. before a child process opens the SQLite file
    void reopen();   // opens db() again after close()

private:
    TestDatabase() = default;
    qx::db::ConnectionProfile profile_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<qx::db::Database> db_;
};

// The PostgreSQL test server as a profile of its maintenance database;
// throws std::runtime_error naming the missing variables.
qx::db::ConnectionProfile postgresServerProfile();

// Fixture: a fresh, migrated database of the parameter's engine per test.
class DatabaseTest : public ::testing::TestWithParam<qx::db::Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    qx::db::Database& db() { return database_->db(); }
    qx::db::Connection& edit() { return db().connection(qx::db::LogicalConnection::Edit); }
    TestDatabase& testDatabase() { return *database_; }
    std::unique_ptr<TestDatabase> database_;
};

} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Databases of the program itself for tests: the program's registration runs
// first, so the schema, procedures and functions are exactly those of the
// running program (a test inserts rows; it never creates the program's
// tables nor replaces its procedures).
//
//   class MyTest : public qx::test::ProgramDatabaseTest {};
#include "support/test_database.h"

namespace qx::test {

// qx::registerProgramServices() and then TestDatabase::create().
std::unique_ptr<TestDatabase> createProgramDatabase(qx::db::Engine engine, int untilStep = -1);

class ProgramDatabaseTest : public DatabaseTest {
protected:
    void SetUp() override;
};

} // namespace qx::test

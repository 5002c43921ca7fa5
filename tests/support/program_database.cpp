// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_database.h"
#include "app/registration.h"

namespace qx::test {

std::unique_ptr<TestDatabase> createProgramDatabase(qx::db::Engine engine, int untilStep)
{
    qx::registerProgramServices();
    return TestDatabase::create(engine, untilStep);
}

void ProgramDatabaseTest::SetUp()
{
    qx::registerProgramServices();
    DatabaseTest::SetUp();
}

} // namespace qx::test

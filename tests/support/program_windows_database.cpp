// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_windows_database.h"
#include "app/registration_windows.h"

namespace qx::test {

void ProgramWindowsDatabaseTest::SetUp()
{
    qx::registerProgramWindows();
    ProgramDatabaseTest::SetUp();
}

} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program database fixture for tests of windows: the window libraries'
// registration (object types, edit runners, the main window's menu pages)
// as main() makes it, on top of the services'.
#include "support/program_database.h"

namespace qx::test {

class ProgramWindowsDatabaseTest : public ProgramDatabaseTest {
protected:
    void SetUp() override;
};

} // namespace qx::test

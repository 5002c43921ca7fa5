// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/history/history.h"
#include "rights_fixture.h"

namespace qx::test {

// The rights fixture with the history's schema steps and procedure.
class HistoryDbTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        login(2000);
    }
};

} // namespace qx::test

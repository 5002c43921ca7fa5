// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card's test on both engines: the program's database under a data
// module, a user logged in.
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "support/program_database.h"
#include <memory>

namespace qx::test {

class CardDbTest : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dm = std::make_unique<qx::TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        qx::AktualnyUzytkownik.Id = 1000003;
    }
    void TearDown() override
    {
        qx::AktualnyUzytkownik = {};
        dm.reset();
        DatabaseTest::TearDown();
    }
    std::unique_ptr<qx::TDataM> dm;
};

} // namespace qx::test

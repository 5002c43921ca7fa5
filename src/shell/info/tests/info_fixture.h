// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data module on a fresh test database of each engine, a logged-in user
// and the desktop allowed in this run, as the desktop and what's-new rows
// need them.
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "shell/info/desktop_links.h"
#include "support/test_database.h"

#include <memory>

namespace qx::test {

class InfoDbTest : public DatabaseTest {
protected:
    explicit InfoDbTest(int uzytkownik) : uzytkownik_(uzytkownik) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm_ = std::make_unique<TDataM>();
        // The test database outlives the data module; it is not the module's to free.
        dm_->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        AktualnyUzytkownik.Id = uzytkownik_;
        PokazujPulpit = true;
    }
    void TearDown() override
    {
        dm_.reset();
        AktualnyUzytkownik = {};
        PokazujPulpit = true;
        DatabaseTest::TearDown();
    }

    std::unique_ptr<TDataM> dm_;

private:
    int uzytkownik_;
};

} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows over the program's database: a data module attached to the test's
// session as DataM, an administrator logged in, the user's ini files in a
// private folder. Everything is put back in TearDown.
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include "support/program_windows_database.h"
#include <QTemporaryDir>
#include <memory>

namespace qx::test {

class WindowDataModuleTest : public ProgramWindowsDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramWindowsDatabaseTest::SetUp();
        dm = std::make_unique<qx::TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        qx::AktualnyUzytkownik.Id = 1000001;
        qx::AktualnyUzytkownik.Administrator = true;
        qx::DataM = dm.get();
        ASSERT_TRUE(folder.isValid());
        qx::UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        qx::TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        qx::UserIni.SetFileName(QString());
        qx::TQXDBGrid::IniFileName.clear();
        qx::DataM = nullptr;
        qx::AktualnyUzytkownik = {};
        qx::AktualnaFirma = {};
        qx::AktualnyMiesiac = {};
        qx::AktualnyRok = 0;
        qx::AktualnyMiesiacNr = 0;
        dm.reset();
        DatabaseTest::TearDown();
    }
    std::unique_ptr<qx::TDataM> dm;
    QTemporaryDir folder;
};

} // namespace qx::test

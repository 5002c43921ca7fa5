// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows over the rights fixture: the program's windows registered, an
// administrator logged in, the user's ini files in a private folder; the
// folder's names and the windows deleted later are put back in TearDown.
#include "app/registration_windows.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include "rights_fixture.h"
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

namespace qx::test {

class RightsWindowsDbTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        ASSERT_TRUE(folder.isValid());
        qx::UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        qx::TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qx::UserIni.SetFileName(QString());
        qx::TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }
    QTemporaryDir folder;
};

} // namespace qx::test

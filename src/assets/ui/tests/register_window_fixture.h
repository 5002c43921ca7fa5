// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/grid/db_grid.h"
#include "rights_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

namespace qx::test {

// A window's picture for the screenshots, when QX_SCREENSHOT_DIR names a
// folder.
inline void zachowajObraz(QWidget* w, const QString& nazwa)
{
    const QString folder = qEnvironmentVariable("QX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        EXPECT_TRUE(w->grab().save(QDir(folder).filePath(nazwa)));
}

// The register's tests: a user in the firm, March 2024 as the working
// month, settings files of their own.
class RegisterWindowTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        enterFirm(1);
        AktualnyMiesiac = QDate(2024, 3, 1);
        AktualnyRok = 2024;
        AktualnaFirma.Miesiac24d = QDate(2100, 1, 1);
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        dm->ConnectionStrings.Set(1, testDatabase().profileText());
    }
    void TearDown() override
    {
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        AktualnaFirma.Miesiac24d = {};
        RightsDbTest::TearDown();
    }
    QTemporaryDir folder;
};

} // namespace qx::test

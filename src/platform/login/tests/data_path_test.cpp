// SPDX-License-Identifier: GPL-3.0-or-later
// The user's data folder.
#include "platform/login/data_path.h"
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(DataPath, IsTheXdgDataFolderMadeWhenMissing)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(expected).removeRecursively();
    const QString folder = qx::GetDataPath();
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_EQ(folder, QDir::cleanPath(expected));
    EXPECT_FALSE(folder.endsWith(u'/'));
    EXPECT_TRUE(QDir(folder).exists());
}

} // namespace

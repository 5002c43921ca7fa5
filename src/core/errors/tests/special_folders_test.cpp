// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/special_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Checks FolderSpecjalny for the four numbers it maps and for a sample it does not, comparing
// paths with each other or with Qt's answer, so no machine's folder layout is written in.
TEST(SpecialFolders, KnownFoldersAreAbsoluteWithoutTrailingSlash)
{
    for (int csidl : {5, 35, 43, 44}) {
        const QString path = FolderSpecjalny(csidl);
        SCOPED_TRACE(csidl);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(QDir::isAbsolutePath(path));
        // The root is itself a slash, so the rule cannot hold for it.
        if (path != QStringLiteral("/")) {
            EXPECT_FALSE(path.endsWith(u'/'));
        }
    }
}

TEST(SpecialFolders, SharedDocumentsAreTheUsersDocuments)
{
    EXPECT_EQ(FolderSpecjalny(44), FolderSpecjalny(5));
}

TEST(SpecialFolders, CommonProgramFilesIsTheProgramsFolder)
{
    EXPECT_EQ(FolderSpecjalny(43), QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

TEST(SpecialFolders, UnknownFolderGivesEmptyTextNotTheProgramsFolder)
{
    // Includes 36, right beside the mapped 35.
    for (int csidl : {-1, 0, 1, 26, 36, 38, 0x7fff, 100000})
        EXPECT_TRUE(FolderSpecjalny(csidl).isEmpty()) << csidl;
}

} // namespace
} // namespace qx

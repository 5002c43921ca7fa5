// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' helper writes nothing without QX_SCREENSHOT_DIR and, with
// it, makes the folder and saves the widget's picture there.
#include "support/screenshots.h"
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// Sets QX_SCREENSHOT_DIR for one test and puts the run's own value back.
class ScreenshotsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (hadFolder_)
            qputenv("QX_SCREENSHOT_DIR", before_);
        else
            qunsetenv("QX_SCREENSHOT_DIR");
    }
    QLabel label{QStringLiteral("Zrzut")};

private:
    bool hadFolder_ = qEnvironmentVariableIsSet("QX_SCREENSHOT_DIR");
    QByteArray before_ = qgetenv("QX_SCREENSHOT_DIR");
};

TEST_F(ScreenshotsTest, WithoutTheFolderNothingIsWritten)
{
    qunsetenv("QX_SCREENSHOT_DIR");
    QTemporaryDir cwd;
    ASSERT_TRUE(cwd.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    EXPECT_TRUE(ScreenshotFolder().isEmpty());
    EXPECT_FALSE(SaveScreenshot(label, QStringLiteral("zrzut.png")));
    EXPECT_FALSE(SaveScreenshot(label.grab(), QStringLiteral("zrzut.png")));
    EXPECT_TRUE(QDir(cwd.path()).isEmpty());
    QDir::setCurrent(before);

    qputenv("QX_SCREENSHOT_DIR", QByteArray());
    EXPECT_FALSE(SaveScreenshot(label, QStringLiteral("zrzut.png")));
}

TEST_F(ScreenshotsTest, TheFolderIsMadeAndThePictureSavedThere)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("a/b"));
    qputenv("QX_SCREENSHOT_DIR", folder.toLocal8Bit());
    EXPECT_EQ(ScreenshotFolder(), folder);
    label.resize(120, 30);
    ASSERT_TRUE(SaveScreenshot(label, QStringLiteral("etykieta.png")));
    const QImage saved(QDir(folder).filePath(QStringLiteral("etykieta.png")));
    EXPECT_EQ(saved.size(), label.grab().size());

    // A name the folder cannot take is reported, not passed over.
    EXPECT_FALSE(SaveScreenshot(label, QStringLiteral("brak/etykieta.png")));
}

} // namespace
} // namespace qx::test

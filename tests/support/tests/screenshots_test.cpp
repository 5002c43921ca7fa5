// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' helper writes nothing without QX_SCREENSHOT_DIR and, with
// it, makes the folder and saves a widget's, pixmap's or image's picture
// there; a test's check of the save asks for it only when a folder is set.
#include "support/screenshots.h"
#include <QFile>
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
    EXPECT_FALSE(SaveScreenshot(label.grab().toImage(), QStringLiteral("zrzut.png")));
    EXPECT_TRUE(ScreenshotPath(QStringLiteral("zrzut.png")).isEmpty());
    EXPECT_TRUE(SavedIfAsked(label, QStringLiteral("zrzut.png")));   // nothing asked, nothing to check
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
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(SaveScreenshot(red, QStringLiteral("obraz.png")));
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("obraz.png"))).pixel(3, 2), red.pixel(3, 2));
    ASSERT_TRUE(SaveScreenshot(QPixmap::fromImage(red), QStringLiteral("piksmapa.png")));
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("piksmapa.png"))).size(), QSize(8, 4));
    EXPECT_EQ(ScreenshotPath(QStringLiteral("obraz.png")), QDir(folder).filePath(QStringLiteral("obraz.png")));

    // A name the folder cannot take, or a folder that cannot be made, is
    // reported, not passed over.
    EXPECT_FALSE(SaveScreenshot(label, QStringLiteral("brak/etykieta.png")));
    EXPECT_TRUE(SavedIfAsked(label, QStringLiteral("zapytany.png")));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("zapytany.png"))));
    EXPECT_FALSE(SavedIfAsked(label.grab(), QStringLiteral("brak/piksmapa.png")));
    QFile plik(root.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    qputenv("QX_SCREENSHOT_DIR", root.filePath(QStringLiteral("plik/zdjecia")).toLocal8Bit());
    EXPECT_TRUE(ScreenshotPath(QStringLiteral("etykieta.png")).isEmpty());
    EXPECT_FALSE(SaveScreenshot(label, QStringLiteral("etykieta.png")));
}

} // namespace
} // namespace qx::test

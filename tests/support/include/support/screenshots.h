// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of windows for the documentation. They are written only when
// QX_SCREENSHOT_DIR names a folder: a plain test run writes nothing and
// needs no folder of its own.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace qx::test {

// The folder of the pictures; empty when the run keeps none.
inline QString ScreenshotFolder()
{
    return qEnvironmentVariable("QX_SCREENSHOT_DIR");
}

// Where the picture fileName goes, the folder made first; empty when no
// folder is set or it cannot be made.
inline QString ScreenshotPath(const QString& fileName)
{
    const QString folder = ScreenshotFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QDir(folder).filePath(fileName);
}

// Each saves the picture as fileName in the folder. False when no folder
// is set (nothing is written, nor is the widget grabbed) or the save
// failed.
inline bool SaveScreenshot(QWidget& w, const QString& fileName)
{
    const QString path = ScreenshotPath(fileName);
    return !path.isEmpty() && w.grab().save(path);
}

inline bool SaveScreenshot(const QPixmap& picture, const QString& fileName)
{
    const QString path = ScreenshotPath(fileName);
    return !path.isEmpty() && picture.save(path);
}

inline bool SaveScreenshot(const QImage& picture, const QString& fileName)
{
    const QString path = ScreenshotPath(fileName);
    return !path.isEmpty() && picture.save(path);
}

// For EXPECT_TRUE: the picture saved when a folder is set; nothing to
// check when none is.
template <class Picture>
::testing::AssertionResult SavedIfAsked(Picture&& picture, const QString& fileName)
{
    if (ScreenshotFolder().isEmpty() || SaveScreenshot(picture, fileName))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the picture " << fileName.toStdString() << " was not saved";
}

} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of windows for the documentation. They are written only when
// QX_SCREENSHOT_DIR names a folder: a plain test run writes nothing and
// needs no folder of its own.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace qx::test {

// The folder of the pictures; empty when the run keeps none.
inline QString ScreenshotFolder()
{
    return qEnvironmentVariable("QX_SCREENSHOT_DIR");
}

// Saves the picture as fileName in the folder, made first when missing.
// False when no folder is set (nothing is written) or the save failed.
inline bool SaveScreenshot(const QPixmap& picture, const QString& fileName)
{
    const QString folder = ScreenshotFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    return picture.save(QDir(folder).filePath(fileName));
}

// The widget's picture; it is not grabbed when no folder is set.
inline bool SaveScreenshot(QWidget& w, const QString& fileName)
{
    if (ScreenshotFolder().isEmpty())
        return false;
    return SaveScreenshot(w.grab(), fileName);
}

} // namespace qx::test

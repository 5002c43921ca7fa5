// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A declaration window's picture into QX_SCREENSHOT_DIR (nothing when it is
// not set); a window shown for it is hidden again.
#include "support/screenshots.h"
#include <QTest>
#include <QWidget>

namespace qx::test {

inline void zdjecie(QWidget& okno, const char* nazwa)
{
    if (ScreenshotFolder().isEmpty())
        return;
    const bool widoczne = okno.isVisible();
    okno.show();
    QTest::qWait(50);
    SaveScreenshot(okno, QLatin1String(nazwa) + QStringLiteral(".png"));
    if (!widoczne)
        okno.hide();
}

} // namespace qx::test

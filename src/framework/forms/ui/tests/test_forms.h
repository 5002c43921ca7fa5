// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running a modal window from a test: the steps run once the window shows.
#include "framework/forms/formatka.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace qx::test {

// Shows the window with exec() and runs inside() from the event loop; when
// inside() leaves the window open it is cancelled, so a test never hangs.
inline int runModal(QDialog& window, std::function<void()> inside)
{
    QTimer::singleShot(0, &window, [&window, inside] {
        window.activateWindow();
        QApplication::processEvents();
        inside();
        if (window.isVisible())
            QTimer::singleShot(0, &window, [&window] {
                if (window.isVisible())
                    window.QDialog::done(-1);
            });
    });
    return window.exec();
}

} // namespace qx::test

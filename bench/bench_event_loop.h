// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long the window's thread stays away from its event loop while a
// window does its work.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace qx::bench {

// The longest stretch the window's thread spends away from its event loop:
// the largest gap between the turns of a timer that fires at every turn.
class LongestReturn {
public:
    LongestReturn()
    {
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.nsecsElapsed());
            since_.restart();
        });
        since_.start();
        tick_.start(0);
    }
    double milliseconds() const { return double(std::max(longest_, since_.nsecsElapsed())) / 1e6; }

private:
    QTimer tick_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

} // namespace qx::bench

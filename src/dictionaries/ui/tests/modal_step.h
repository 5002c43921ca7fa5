// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {

// Runs the step on the modal window of the class as soon as it shows.
template <class T>
void gdyOtwarte(std::function<void(T*)> krok)
{
    auto proby = std::make_shared<int>(0);
    auto sprawdz = std::make_shared<std::function<void()>>();
    *sprawdz = [krok, proby, sprawdz] {
        if (auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget()); okno && okno->isVisible()) {
            krok(okno);
            *sprawdz = nullptr; // the function holds itself: let it go
            return;
        }
        if (++*proby < 500) {
            QTimer::singleShot(10, *sprawdz);
            return;
        }
        ADD_FAILURE() << "the window never opened";
        // Whatever stands in its place is closed, so that the test ends.
        if (auto* inne = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            inne->reject();
        *sprawdz = nullptr;
    };
    QTimer::singleShot(0, *sprawdz);
}

} // namespace qx::test

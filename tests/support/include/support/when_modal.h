// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a step on the modal window of a class as soon as it shows (and, when
// asked, is ready); after five seconds the test fails and whatever modal
// stands in its place is closed, so that the test ends.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {

template <class T>
void gdyOtwarte(std::function<void(T*)> krok, std::function<bool(T*)> gotowe = {})
{
    auto proby = std::make_shared<int>(0);
    auto sprawdz = std::make_shared<std::function<void()>>();
    *sprawdz = [krok, gotowe, proby, sprawdz] {
        if (auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget());
            okno && okno->isVisible() && (!gotowe || gotowe(okno))) {
            krok(okno);
            *sprawdz = nullptr; // the function holds itself: let it go
            return;
        }
        if (++*proby < 500) {
            QTimer::singleShot(10, *sprawdz);
            return;
        }
        ADD_FAILURE() << "the window never opened";
        if (auto* inne = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            inne->reject();
        *sprawdz = nullptr;
    };
    QTimer::singleShot(0, *sprawdz);
}

} // namespace qx::test

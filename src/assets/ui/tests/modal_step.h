// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QTimer>
#include <exception>
#include <functional>
#include <gtest/gtest.h>

namespace qx::test {

// Runs the step on the window once it is the modal one: the lists a form
// opens may turn the event loop before the form shows.
template <class Okno>
void gdyOtwarte(std::function<void(Okno*)> krok, int proby = 500)
{
    QTimer::singleShot(10, [krok, proby] {
        auto* f = dynamic_cast<Okno*>(QApplication::activeModalWidget());
        if (!f || !f->isVisible()) {
            ASSERT_GT(proby, 0) << "the window did not open";
            gdyOtwarte<Okno>(krok, proby - 1);
            return;
        }
        try {
            krok(f);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        if (f->isVisible())
            f->reject();
    });
}

} // namespace qx::test

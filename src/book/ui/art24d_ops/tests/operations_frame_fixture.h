// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations frame over the art. 24d fixture's firm: the data module
// as DataM, the messages recorded, and a load run at once or on the timer.
#include "art24d_fixture.h"
#include "book_ui/art24d_ops/operations_frame.h"
#include "core/messages/recording_presenter.h"
#include <QTemporaryDir>
#include <memory>

namespace qx::test::art24d {

class OperationsFrameTest : public Art24dDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Schedules and runs the load at once (the timer's handler).
    void wczytaj(qx::book_ui::TFrWyksiegowania& f, int id, bool srodek = false, bool tryb = false);
    // Lets the event loop run until the frame's timer stops (at most 3 s).
    static void czekajNaWczytanie(qx::book_ui::TFrWyksiegowania& f);
    // The golden entry: 1230.00 of which 1000.00 costs on 2013-01-10, due
    // 2013-01-24, half paid on 2013-02-10; its rows stamped 2013-03-05
    // 10:11:12.
    void zapisWzorcowy();
    std::unique_ptr<RecordingPresenter> presenter;
    // The user's settings file (window positions) in a private folder.
    QTemporaryDir folder;
};

} // namespace qx::test::art24d

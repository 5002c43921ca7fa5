// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"

namespace qx {
class TQXButton;
}

namespace qx::schedules_ui {

// The schedules list (type 80). Adding, editing and deleting a schedule
// mark the task plan stale; "Sza&blony" opens the templates wizard after
// its right.
class TFHarmonogramB : public TFBrowser {
public:
    explicit TFHarmonogramB(QWidget* owner = nullptr);
    TQXButton* Button1;
    void Button1Click();
};

// The list's texts of the end date, the mode and the side.
QString TekstKoncaHarmonogramu(const QVariant& koniec);
QString TekstTrybu(int tryb);
QString TekstStrony(bool firma);

} // namespace qx::schedules_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A database with two firms and an owner, the schedules' windows
// registered, and a way to work the modal window that opens next.
#include "rights_fixture.h"
#include <QWidget>
#include <functional>

namespace qx::test {

class SchedulesWindowsTest : public RightsDbTest {
protected:
    void SetUp() override;
    // Runs `wypelnij` on the modal window shown next (a nested message box
    // first gets the presenter's scripted answer).
    void nastepneOkno(const std::function<void(QWidget*)>& wypelnij);
    int liczba(const QString& sql, const QVariantList& p = {});
    // The firms' and owners' working month in January of next year. A schedule without
    // an end is generated up to the end of the later of this year and the
    // firm's working year, so a test that needs rows ahead gets them on any
    // day (a monthly date has none left after the 25th of December).
    void rokRoboczyZaRok();
    // With QX_SCREENSHOT_DIR set, the window's picture under that name.
    static void zdjecie(QWidget& w, const char* plik);
};

} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

// What the schedules' windows ask of the task panel, which may not exist:
// mark its plan stale (it reloads when next moved out) or reload it.
namespace qx::schedules_ui {

struct TUslugiPlanu {
    std::function<void()> OznaczDoOdswiezenia;
    // Reloads the plan now.
    std::function<void()> Odswiez;
};
extern TUslugiPlanu UslugiPlanu;

// Marks the plan stale while the panel exists.
void OznaczPlanDoOdswiezenia();

} // namespace qx::schedules_ui

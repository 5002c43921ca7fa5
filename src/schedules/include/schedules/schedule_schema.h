// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::schedules {
// Steps 1700-1749: the task rows, the schedules with their firms and
// owners, the days off and the mark of the daily extension.
void registerScheduleSchemaSteps();
} // namespace qx::schedules

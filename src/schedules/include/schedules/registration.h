// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::schedules {
// Schema steps (1700-1749) and procedures of the schedules and tasks; run
// by the program's registration, safe to call again.
void registerServices();
} // namespace qx::schedules

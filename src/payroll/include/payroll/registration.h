// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::payroll {
// Schema steps (1200-1299) of this subsystem; called once by the program's
// registration.
void registerServices();
} // namespace qx::payroll

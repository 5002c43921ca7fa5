// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::declarations {
// Schema steps, procedures and firm tables of this subsystem; called once
// by the program's registration.
void registerServices();
} // namespace qx::declarations

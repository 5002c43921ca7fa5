// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::owners {
// Schema steps (900-999) and procedures of this subsystem; called once by
// the program's registration.
void registerServices();
} // namespace qx::owners

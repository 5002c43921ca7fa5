// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The archiving subsystem's services: the history table (steps 1900-1999)
// and the close sequence's archiving hooks that need no window.
namespace qx::archive {

void registerServices();

} // namespace qx::archive

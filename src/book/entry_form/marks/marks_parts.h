// SPDX-License-Identifier: GPL-3.0-or-later
// The registrations of the marks' folder.
#pragma once

namespace qx::book {
void registerWriteOffColumns();
} // namespace qx::book

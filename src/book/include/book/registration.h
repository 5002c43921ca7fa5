// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::book {
// Schema steps, procedures, functions and firm tables of the book; called
// once by the program's registration.
void registerServices();
} // namespace qx::book

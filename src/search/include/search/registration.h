// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::search {
// Schema steps (1600-1699) and procedures of the document search; called
// once by the program's registration.
void registerServices();
} // namespace qx::search

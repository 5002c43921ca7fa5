// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::book_browse {
// Schema steps (800-899) and procedures of the book list; called once by the
// program's registration.
void registerServices();
} // namespace qx::book_browse

// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the book list registers its own steps and procedures.
#pragma once

namespace qx::book_browse {
void registerBookList();
void registerSumming();
void registerHistory();
void registerSummation();
} // namespace qx::book_browse

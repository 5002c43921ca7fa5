// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the book list registers its own steps and procedures.
#pragma once

namespace qx::book_browse {
void registerBookList();
void registerSumming();
void registerHistory();
void registerSummation();
void registerInventory();
void registerLinkedDocuments();
void registerCorrectionNotes();
void registerDiagnostics();
void registerPrints();
} // namespace qx::book_browse

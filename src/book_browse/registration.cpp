// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/registration.h"
#include "parts.h"
#include <mutex>

namespace qx::book_browse {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Steps: book list 800-819, summing 820-829, inventory 830-834,
        // linked documents 835-839, correction notes 840-844, diagnostics
        // 845-849, history 860-879, summation 880-899.
        registerBookList();
        registerSumming();
        registerHistory();
        registerSummation();
        registerInventory();
        registerLinkedDocuments();
        registerCorrectionNotes();
        registerDiagnostics();
        registerPrints();
    });
}

} // namespace qx::book_browse

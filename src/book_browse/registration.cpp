// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/registration.h"
#include "parts.h"
#include <mutex>

namespace qx::book_browse {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Steps: book list 800-819, summing 820-849, history 860-879,
        // summation 880-899.
        registerBookList();
        registerSumming();
        registerHistory();
        registerSummation();
    });
}

} // namespace qx::book_browse

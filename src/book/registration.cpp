// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/registration.h"
#include "parts.h"
#include <mutex>

namespace qx::book {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerRecord();
        registerNumbering();
        registerCarryOver();
        registerBuffer();
        registerEntryServices();
        registerSettlement();
        registerArt24d();
        registerEntryForm();
        registerEvents();
        registerArt24dOperations();
        registerArt24dCheck();
    });
}

} // namespace qx::book

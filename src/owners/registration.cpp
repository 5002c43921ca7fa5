// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/registration.h"
#include <mutex>

namespace qx::owners {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {});
}

} // namespace qx::owners

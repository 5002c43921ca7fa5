// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/registration.h"
#include "search/object_properties.h"
#include "search/search_base.h"
#include <mutex>

namespace qx::search {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] { registerSearchBaseSchemaSteps(); });
    registerPropertySchemaSteps();
}

} // namespace qx::search

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/registration.h"
#include "dictionaries/address_card.h"
#include "dictionaries/schema_steps.h"
#include <mutex>

namespace qx::dictionaries {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerAddressServices();
        registerOfficeBankSchemaSteps();
    });
}

} // namespace qx::dictionaries

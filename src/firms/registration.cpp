// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/registration.h"
#include "firms/period_locks.h"
#include "firms/users_groups.h"
#include "firms/pkd_codes.h"
#include "firms/firm_schema.h"
#include <mutex>

namespace qx::firms {

void registerServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerUsersSchemaSteps();
        registerFirmSchemaSteps();
        registerPeriodLockProcedures();
        registerPkdSchemaSteps();
    });
}

} // namespace qx::firms

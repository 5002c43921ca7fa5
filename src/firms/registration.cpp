// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/registration.h"
#include "firms/period_locks.h"
#include "firms/users_groups.h"
#include "firms/pkd_codes.h"
#include "firms/firm_schema.h"
#include "firms/firm_list.h"
#include "firms/firm_delete.h"
#include "firms/firm_record_steps.h"
#include "firms/office_data.h"
#include "firms/one_person_firms.h"
#include "firms/opening_inventory.h"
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
        // The firms list, its delete, the office data, one-person firms and
        // the opening inventory on entering a firm.
        registerFirmListSchemaSteps();
        registerOfficeDataSchemaSteps();
        registerOnePersonFirmProcedures();
        registerFirmDeleteTables();
        registerOpeningInventoryCheck();
        registerFirmRecordSteps();
    });
}

} // namespace qx::firms

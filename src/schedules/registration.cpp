// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/registration.h"
#include "schedules/schedule_procedures.h"
#include "schedules/schedule_schema.h"

namespace qx::schedules {

void registerServices()
{
    registerScheduleSchemaSteps();
    registerScheduleProcedures();
}

} // namespace qx::schedules

// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/registration.h"
#include "schedules/schedule_procedures.h"
#include "schedules/schedule_schema.h"
#include "schedules/sms_procedures.h"

namespace qx::schedules {

void registerServices()
{
    registerScheduleSchemaSteps();
    registerScheduleProcedures();
    registerSmsSchemaSteps();
    registerSmsProcedures();
}

} // namespace qx::schedules

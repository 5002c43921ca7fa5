// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps and procedures of the tables the shell reads, for every suite
// that makes a database for it.
#include "core/history/history.h"
#include "core/lookups/activity_procedures.h"
#include "framework/dispatch/record_services.h"
#include "shell/context/shell_schema.h"

namespace qx::test {

// Every suite the same steps, so the run's template database is one.
inline void registerShellTestSchema()
{
    qx::registerHistorySchemaSteps();
    qx::registerHistoryProcedures();
    qx::registerLookupSchemaSteps();
    qx::registerLookupProcedures();
    qx::registerDispatchSchemaSteps();
    qx::registerShellContextSchemaSteps();
}

} // namespace qx::test

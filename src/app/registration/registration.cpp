// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/registration.h"
#include "assets/registration.h"
#include "book/registration.h"
#include "book_browse/registration.h"
#include "core/history/history.h"
#include "core/lookups/activity_procedures.h"
#include "core/numbering/numbering.h"
#include "core/rights/group_rights_procedure.h"
#include "core/settings/program_options.h"
#include "core/status/status.h"
#include "declarations/registration.h"
#include "dictionaries/registration.h"
#include "finance/registration.h"
#include "firms/registration.h"
#include "owners/registration.h"
#include "payroll/registration.h"
#include "framework/browser/record_services.h"
#include "framework/dispatch/record_services.h"
#include "framework/filters/filter_schema.h"
#include "framework/grid/marked_rows.h"
#include "schema/schema.h"
#include "shell/context/shell_schema.h"
#include "shell/maintenance/maintenance.h"
#include "vat/registration.h"
#include "vehicles/registration.h"
#include <mutex>

namespace qx {

void registerProgramServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::schema::registerBuiltins();
        // Subsystem 1: the session services.
        registerRightsProcedures();
        registerHistoryProcedures();
        registerHistorySchemaSteps();
        registerLookupProcedures();
        registerLookupSchemaSteps();
        registerNumberingSchemaSteps();
        registerStatusProcedures();
        registerStatusSchemaSteps();
        // Subsystem 2: the framework.
        registerFilterSchemaSteps();
        registerBookConditionSchemaSteps();
        registerBrowserProcedures();
        registerBrowserSchemaSteps();
        registerDispatchSchemaSteps();
        registerDispatchIniReaders();
        registerGridSchemaSteps();
        // Subsystem 3: the shell.
        shell::registerMaintenanceServices();
        registerShellContextSchemaSteps();
        registerSettingsSchemaSteps();
        // Subsystem 4: firms, users, rights, configuration.
        firms::registerServices();
        // Subsystem 5: dictionaries.
        dictionaries::registerServices();
        // Subsystem 7: VAT registers.
        vat::registerServices();
        // Subsystem 6: the book (after the VAT rates it reads).
        book::registerServices();
        // Subsystem 8: the book list.
        book_browse::registerServices();
        // Subsystem 9: owners.
        owners::registerServices();
        // Subsystems 10 and 11: declarations, fixed assets.
        declarations::registerServices();
        assets::registerServices();
        // Subsystem 12: payroll.
        payroll::registerServices();
        // Subsystem 13: vehicles and internal documents.
        vehicles::registerServices();
        // Subsystem 14: financial documents.
        finance::registerServices();
    });
}

} // namespace qx

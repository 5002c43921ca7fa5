// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/registration.h"
#include "app/program_modules.h"
#include "assets/registration.h"
#include "book/registration.h"
#include "book_browse/registration.h"
#include "core/history/history.h"
#include "core/lookups/activity_procedures.h"
#include "core/rights/group_rights_procedure.h"
#include "core/settings/program_options.h"
#include "core/status/status.h"
#include "declarations/registration.h"
#include "dictionaries/registration.h"
#include "finance/registration.h"
#include "archive/registration.h"
#include "exchange/registration.h"
#include "firms/registration.h"
#include "owners/registration.h"
#include "payroll/registration.h"
#include "reports/column_widths.h"
#include "schedules/registration.h"
#include "framework/browser/record_services.h"
#include "framework/dispatch/record_services.h"
#include "framework/filters/filter_schema.h"
#include "framework/grid/marked_rows.h"
#include "schema/schema.h"
#include "schema/session_steps.h"
#include "search/registration.h"
#include "reports_olap/registration.h"
#include "shell/context/shell_schema.h"
#include "shell/maintenance/maintenance.h"
#include "vat/registration.h"
#include "vehicles/registration.h"
#include <mutex>

namespace qx {

namespace {

void registerSessionServices()
{
    registerRightsProcedures();
    registerHistoryProcedures();
    schema::registerHistorySchemaSteps();
    registerLookupProcedures();
    schema::registerLookupSchemaSteps();
    schema::registerNumberingSchemaSteps();
    registerStatusProcedures();
    schema::registerStatusSchemaSteps();
}

void registerFrameworkServices()
{
    registerFilterSchemaSteps();
    registerBookConditionSchemaSteps();
    registerBrowserProcedures();
    registerBrowserSchemaSteps();
    registerDispatchSchemaSteps();
    registerDispatchIniReaders();
    registerGridSchemaSteps();
    registerReportServices();
}

void registerShellServices()
{
    shell::registerMaintenanceServices();
    registerShellContextSchemaSteps();
}

struct UslugiModulu {
    int Podsystem;
    void (*Rejestruj)();
};

#define QX_USLUGI_MODULU(numer, nazwa, uslugi, okna) UslugiModulu{numer, [] { uslugi(); }},
const UslugiModulu kUslugiModulow[] = {QX_MODULY_PROGRAMU(QX_USLUGI_MODULU)};
#undef QX_USLUGI_MODULU

} // namespace

void registerProgramServices()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qx::schema::registerBuiltins();
        qx::schema::registerSchemaServices();
        for (const UslugiModulu& m : kUslugiModulow)
            m.Rejestruj();
    });
}

void registerModuleServices(int podsystem)
{
    for (const UslugiModulu& m : kUslugiModulow)
        if (m.Podsystem == podsystem)
            m.Rejestruj();
}

} // namespace qx

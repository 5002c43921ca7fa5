// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/registration.h"
#include "dictionaries/address_card.h"
#include "dictionaries/classifications.h"
#include "dictionaries/contractor_card.h"
#include "dictionaries/placeholder_rows.h"
#include "dictionaries/schema_steps.h"
#include "dictionaries/remarks_checks.h"
#include "dictionaries/units_schema.h"
#include <mutex>

namespace qx::dictionaries {

// Runs the registrations of the dictionaries once per process, in the order written, however often
// and from however many threads it is called.
void registerServices()
{
    static std::once_flag once;
    // A concurrent caller waits here until the first run ends. A registration that throws leaves
    // the flag unset, so the next call starts the list again.
    std::call_once(once, [] {
        registerAddressServices();
        registerOfficeBankSchemaSteps();
        registerUnitsSchemaSteps();
        registerRemarksSchemaSteps();
        // Classifications
        registerClassificationServices();
        registerContractorSchemaSteps();
        registerFirmDataTables();
        registerPlaceholderRows();
    });
}

} // namespace qx::dictionaries

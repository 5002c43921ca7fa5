// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/registration.h"
#include "parts.h"

namespace qx::book_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerRecordTypes(registry);
    registerNumberingTypes(registry);
    registerCarryOverTypes(registry);
    registerBufferTypes(registry);
    registerEntryServicesTypes(registry);
    registerSettlementTypes(registry);
    registerArt24dTypes(registry);
    registerEntryFormTypes(registry);
    registerEventsTypes(registry);
    registerArt24dOperationsTypes(registry);
    registerArt24dCheckTypes(registry);
}

} // namespace qx::book_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/registration.h"
#include "dictionaries_ui/address_card.h"
#include "dictionaries_ui/classification_windows.h"
#include "dictionaries_ui/contractor_registration.h"
#include "dictionaries_ui/typical_addresses.h"
#include "dictionaries_ui/office_bank_registration.h"
#include "framework/object_type_registry.h"
#include "dictionaries_ui/remarks_windows.h"
#include "dictionaries_ui/units_windows.h"

namespace qx::dictionaries_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerAddressCard(registry);
    registerTypicalAddresses(registry);
    registerOfficeBankTypes(registry);
    registerUnitsTypes(registry);
    registerRemarksTypes(registry);
    // Classifications
    registerClassificationTypes(registry);
    registerContractorTypes(registry);
}

} // namespace qx::dictionaries_ui

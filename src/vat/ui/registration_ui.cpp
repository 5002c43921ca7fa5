// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/registration.h"
#include "vat_ui/vat_settings_forms.h"
#include "parts.h"

namespace qx::vat_ui {

// Fills the caller's registry with the object types of the VAT interface by passing it to one
// registration function per group, in a fixed order.
void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerVatSettingsTypes(registry);
    registerRegistersTypes(registry);
    registerSummingTypes(registry);
    registerPrintTypes(registry);
    registerListTypes(registry);
    registerEntriesTypes(registry);
    registerStatementsTypes(registry);
    registerSettingsTypes(registry);
}

} // namespace qx::vat_ui

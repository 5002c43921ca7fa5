// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance_ui/registration.h"

namespace qx::finance_ui {

void registerFinancialDocumentForm(ObjectTypeRegistry& registry);

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerFinancialDocumentForm(registry);
}

} // namespace qx::finance_ui

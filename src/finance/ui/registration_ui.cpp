// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance_ui/registration.h"

namespace qx::finance_ui {

void registerObjectTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::finance_ui

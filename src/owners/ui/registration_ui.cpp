// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/registration.h"

namespace qx::owners_ui {

void registerObjectTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::owners_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/registration.h"

namespace qx::vehicles_ui {

void registerObjectTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::vehicles_ui

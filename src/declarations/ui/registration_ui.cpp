// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/registration.h"

namespace qx::declarations_ui {

void registerObjectTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::declarations_ui

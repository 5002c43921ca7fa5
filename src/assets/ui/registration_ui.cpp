// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/registration.h"

namespace qx::assets_ui {

void registerObjectTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::assets_ui

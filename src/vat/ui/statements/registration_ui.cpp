// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"

namespace qx::vat_ui {

void registerStatementsTypes(ObjectTypeRegistry&)
{
}

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "vat_ui/print/register_print_window.h"

namespace qx::vat_ui {

void registerPrintTypes(ObjectTypeRegistry&)
{
    ZarejestrujRaportyRejestrow();
}

} // namespace qx::vat_ui

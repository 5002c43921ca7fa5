// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse_ui/summing/summing_dialog.h"
#include "vat_ui/settings/deduction_coefficients_windows.h"

namespace qx::book_browse_ui {

void registerSummingTypes(ObjectTypeRegistry&)
{
    // The deduction coefficients ask their date range with the summing dialog.
    vat_ui::UstawWyborZakresuDat([](QWidget* owner, const QString& caption, QDate& od, QDate& doDnia) {
        return WybierzZakresDat(owner, caption, od, doDnia);
    });
}

} // namespace qx::book_browse_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "framework/object_type_registry.h"
#include "vat/settings/deduction_coefficients.h"
#include "vat/settings/rate_change.h"
#include "vat_ui/settings/deduction_coefficients_windows.h"
#include "vat_ui/settings/rate_change_windows.h"

namespace qx::vat_ui {

void registerSettingsTypes(ObjectTypeRegistry& registry)
{
    const auto widget = [](QObject* o) { return qobject_cast<QWidget*>(o); };
    registry.registerEditForm(qx::vat::TypWspolczynnikowOdliczenia,
                              [widget](QObject* o) -> QObject* { return new TFWspolczynnikOdliczeniaVAT(widget(o)); });
    registry.registerListWindow(qx::vat::TypWspolczynnikowOdliczenia,
                                [widget](QObject* o) -> QObject* { return new TFWspolczynnikOdliczeniaVATB(widget(o)); });
    registry.registerListWindow(qx::vat::TypListyZmianyStawekVAT,
                                [widget](QObject* o) -> QObject* { return new TFZdarzenieToolsB(widget(o)); });
}

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/object_type_registry.h"
#include "parts.h"
#include "vat_ui/summing/current_period_window.h"

namespace qx::vat_ui {

void registerSummingTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(113, [](QObject* owner) { return new TFZapisKasowyB(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse_ui/inventory/inventory_windows.h"
#include "framework/object_type_registry.h"

namespace qx::book_browse_ui {

void registerInventoryTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(9, [](QObject* owner) { return new TFRemanentB(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(9, [](QObject* owner) { return new TFRemanent(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(16, [](QObject* owner) { return new TFPozycjaRemanentu(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::book_browse_ui

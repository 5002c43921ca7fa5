// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/numbering/renumbering_window.h"
#include "framework/object_type_registry.h"
#include "parts.h"

namespace qx::book_ui {

void registerNumberingTypes(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(908, [](QObject* owner) -> QObject* {
        return new TFRenumeracja(qobject_cast<QWidget*>(owner));
    });
}

} // namespace qx::book_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/registration.h"
#include "framework/object_type_registry.h"
#include "vehicles_ui/internal_document_form.h"

namespace qx::vehicles_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(23, [](QObject* owner) -> QObject* {
        return new TFDowodWewnetrzny(qobject_cast<QWidget*>(owner));
    });
}

} // namespace qx::vehicles_ui

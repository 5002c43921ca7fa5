// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/registration.h"
#include "firms/pkd_codes.h"
#include "firms_ui/pkd_card.h"
#include "framework/object_type_registry.h"

namespace qx::firms_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    (void)registry;
    registry.registerEditForm(TypKoduPKD, [](QObject* owner) -> QObject* {
        return new TFPKD(qobject_cast<QWidget*>(owner));
    });
}

} // namespace qx::firms_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/contractor_registration.h"
#include "dictionaries/contractor_card.h"
#include "dictionaries_ui/contractor_card_ui.h"
#include "dictionaries_ui/contractor_list_ui.h"
#include "framework/object_type_registry.h"

namespace qx::dictionaries_ui {

void registerContractorTypes(ObjectTypeRegistry& registry)
{
    const auto widget = [](QObject* o) { return qobject_cast<QWidget*>(o); };
    registry.registerEditForm(qx::dictionaries::TypKontrahenta,
                              [widget](QObject* o) -> QObject* { return new TFKontrahent(widget(o)); });
    registry.registerListWindow(qx::dictionaries::TypKontrahenta,
                                [widget](QObject* o) -> QObject* { return new TFKontrahentB(widget(o)); });
    registry.registerEditForm(qx::dictionaries::TypKontaktu,
                              [widget](QObject* o) -> QObject* { return new TFKontakt(widget(o)); });
    registerContractorReports();
}

} // namespace qx::dictionaries_ui

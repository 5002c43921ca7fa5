// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/office_bank_registration.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/banks_ui.h"
#include "dictionaries_ui/currencies_countries_ui.h"
#include "dictionaries_ui/offices_ui.h"
#include "framework/object_type_registry.h"

namespace qx::dictionaries_ui {

void registerOfficeBankTypes(ObjectTypeRegistry& registry)
{
    const auto widget = [](QObject* o) { return qobject_cast<QWidget*>(o); };
    registry.registerEditForm(2, [widget](QObject* o) -> QObject* { return new TFBank(widget(o)); });
    registry.registerListWindow(2, [widget](QObject* o) -> QObject* { return new TFBankB(widget(o)); });
    registry.registerEditForm(5, [widget](QObject* o) -> QObject* { return new TFUrzad_Skarbowy(widget(o)); });
    registry.registerListWindow(5, [widget](QObject* o) -> QObject* { return new TFUrzad_SkarbowyB(widget(o)); });
    registry.registerEditForm(39, [widget](QObject* o) -> QObject* { return new TFKraj(widget(o)); });
    registry.registerListWindow(39, [widget](QObject* o) -> QObject* { return new TFKrajB(widget(o)); });
    registry.registerEditForm(40, [widget](QObject* o) -> QObject* { return new TFWaluta(widget(o)); });
    registry.registerListWindow(40, [widget](QObject* o) -> QObject* { return new TFWalutaB(widget(o)); });
    for (int t : {41, 42, 43, 44, 46}) {
        registry.registerEditForm(t, [widget, t](QObject* o) -> QObject* { return new TFRachunek(t, widget(o)); });
        registry.registerListWindow(t, [widget, t](QObject* o) -> QObject* { return new TFRachunekB(t, widget(o)); });
    }
    registry.registerListWindow(97, [widget](QObject* o) -> QObject* { return new TFUrzad_SkarbowyKodB(widget(o)); });
}

} // namespace qx::dictionaries_ui

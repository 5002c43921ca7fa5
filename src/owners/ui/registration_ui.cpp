// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/registration.h"
#include "framework/object_type_registry.h"
#include "owners_ui/share_form.h"
#include "owners_ui/zus_data_windows.h"
#include "owners_ui/zus_settlement_ui.h"
#include "shell/menu/menu_commands.h"

namespace qx::owners_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(7, [](QObject* owner) { return new TFUdzial(qobject_cast<QWidget*>(owner)); });
    registry.registerListWindow(66, [](QObject* o) { return new TFPodstawaZUSUdzialowcaB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(66, [](QObject* o) { return new TFPodstawaZUSUdzialowca(qobject_cast<QWidget*>(o)); });
    registry.registerListWindow(67, [](QObject* o) { return new TFSwiadczenieUdzialowcaB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(67, [](QObject* o) { return new TFSwiadczenieUdzialowca(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(68, [](QObject* o) { return new TFPlatnikZdrowotnego(qobject_cast<QWidget*>(o)); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mRozliczenieZUSFirmy"), [](int) { mRozliczenieZUSFirmyClick(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mRozliczenieZUSUdzialowca"), [](int) { mRozliczenieZUSUdzialowcaClick(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mUbezpieczeni"), [](int) { mUbezpieczeniClick(); });
}

} // namespace qx::owners_ui

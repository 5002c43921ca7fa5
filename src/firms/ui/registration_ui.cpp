// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/registration.h"
#include "firms/pkd_codes.h"
#include "firms_ui/pkd_card.h"
#include "framework/object_type_registry.h"
#include "firms_ui/booking_parameters_window.h"
#include "firms_ui/users_list_window.h"
#include "firms_ui/users_windows.h"
#include "firms/configuration.h"
#include "shell/info/ui/panel_informacyjny.h"

namespace qx::firms_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    ZarejestrujFunkcjeUzytkownikow();
    qx::firms::UslugiKonfiguracji.OtworzStroneLogowaniaSMS = [] { qx::OtworzStroneLogowaniaSMS(); };
    qx::firms::UslugiKonfiguracji.OtworzStroneRejestracjiSMS = [] { qx::OtworzStroneRejestracjiSMS(); };
    registerUsersListType(registry);
    registry.registerEditForm(58, [](QObject* owner) { return new TFDaneFirmy(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(TypKoduPKD, [](QObject* owner) -> QObject* {
        return new TFPKD(qobject_cast<QWidget*>(owner));
    });
}

} // namespace qx::firms_ui

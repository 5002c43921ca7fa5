// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/registration.h"
#include "firms/pkd_codes.h"
#include "firms_ui/pkd_card.h"
#include "framework/object_type_registry.h"
#include "firms_ui/booking_parameters_window.h"
#include "firms_ui/users_list_window.h"
#include "firms_ui/users_windows.h"
#include "firms_ui/firm_card.h"
#include "firms_ui/firm_yearly_cards.h"
#include "firms/firm_yearly.h"
#include "firms_ui/firm_assign_window.h"
#include "firms_ui/firm_list_window.h"
#include "firms_ui/office_data_window.h"
#include "firms_ui/one_person_firms_window.h"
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
    // The firm card and the yearly cards.
    registry.registerEditForm(3, [](QObject* owner) -> QObject* { return new TFFirma(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(qx::firms::TypRodzajuEwidencji, [](QObject* owner) -> QObject* {
        return new TFParametryDzialalnosci(qobject_cast<QWidget*>(owner));
    });
    registry.registerEditForm(qx::firms::TypSposobuOpodatkowania, [](QObject* owner) -> QObject* {
        return new TFParametryOpodatkowania(qobject_cast<QWidget*>(owner));
    });
    // The firms list, the assignment, the office data, one-person firms.
    registerFirmListWindow(registry);
    registerFirmAssignWindow(registry);
    registerOfficeDataWindows(registry);
    ZarejestrujFunkcjeFirmJednoosobowych();
}

} // namespace qx::firms_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/registration.h"
#include "declarations_ui/configuration_window.h"
#include "declarations_ui/types_list.h"
#include "dictionaries/offices.h"
#include "declarations_ui/edeclaration_dialogs.h"
#include "declarations_ui/version_dialog.h"
#include "shell/menu/menu_commands.h"

namespace qx::declarations_ui {

void registerObjectTypes(ObjectTypeRegistry&)
{
    declarations::UslugiDeklaracji.WybierzWersje.wypelnij(QStringLiteral("declarations_ui"), WybierzWersjeDeklaracji);
    ZarejestrujFunkcjeMenu(QStringLiteral("mKonfiguracjeDeklaracji"), [](int) { PokazKonfiguracjeDeklaracji(); });
    dictionaries::UslugiUrzedow.DrukujListeDokumentow.wypelnij(QStringLiteral("declarations_ui"),
                                                              DrukujListeDokumentowUrzedu);
    ZarejestrujFunkcjeMenu(QStringLiteral("mAutorzyDeklaracji"), [](int) { PokazKonfiguracjeDeklaracji(); });
    ZainstalujOknaEDeklaracji();
}

} // namespace qx::declarations_ui

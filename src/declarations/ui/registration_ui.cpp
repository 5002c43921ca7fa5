// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/registration.h"
#include "declarations_ui/edeclaration_dialogs.h"
#include "declarations_ui/version_dialog.h"

namespace qx::declarations_ui {

void registerObjectTypes(ObjectTypeRegistry&)
{
    declarations::UslugiDeklaracji.WybierzWersje.wypelnij(QStringLiteral("declarations_ui"), WybierzWersjeDeklaracji);
    ZainstalujOknaEDeklaracji();
}

} // namespace qx::declarations_ui

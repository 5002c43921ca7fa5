// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "entry_parts_ui.h"
#include "vat_ui/entries/art89a_window.h"
#include "shell/menu/menu_commands.h"
#include <QApplication>

namespace qx::vat_ui {

void registerEntriesTypes(ObjectTypeRegistry& registry)
{
    registerEntryFormTypes(registry);
    // art. 89a: the main menu's report of bad debts.
    ZarejestrujFunkcjeMenu(QStringLiteral("mUlgaNaZleDlugi"), [](int) { PokazZleDlugi(QApplication::activeWindow()); });
}

} // namespace qx::vat_ui

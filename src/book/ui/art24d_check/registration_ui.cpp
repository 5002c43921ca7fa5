// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/art24d_check/discrepancies_window.h"
#include "book_ui/art24d_check/unverified_assets_window.h"
#include "parts.h"
#include "shell/menu/menu_commands.h"
#include <QApplication>

namespace qx::book_ui {

void registerArt24dCheckTypes(ObjectTypeRegistry&)
{
    // The main window's items: every firm, as of today.
    ZarejestrujFunkcjeMenu(QStringLiteral("mKontrola24dPDOF"), [](int) {
        PokazRozbieznosci24d(QApplication::activeWindow(), 0, QDate::currentDate());
    });
    ZarejestrujFunkcjeMenu(QStringLiteral("mKontrolaST24dPDOF"), [](int) {
        PokazSrodkiTrwaleNieprzypisane(QApplication::activeWindow(), 0);
    });
}

} // namespace qx::book_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/users_list_window.h"
#include "core/data/data_module.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"

namespace qx::firms_ui {

// Builds a browse window that lists users by surname and first name for viewing: the buttons and
// shortcuts for insert, update and delete are hidden, and printing is disabled.
// registerUsersListType ties the window to object type 18, the same type it sets for itself.
TFUzytkownikB::TFUzytkownikB(QWidget* owner) : TFBrowser(owner)
{
    setWindowTitle(QStringLiteral("Uzytkownike"));
    UstawTypObiektu(18);
    BrowseDataSet.SqlSource = QStringLiteral("select ID, NAZWISKO, IMIE, NAZWA from RV_UZYTKOWNIK ");
    BrowseDataSet.SqlOrder = QStringLiteral("Nazwisko,Imie");
    DBGrid->Model()->SetCaption(QStringLiteral("nazwisko"), QStringLiteral("Nazwisko "));
    DBGrid->Model()->SetCaption(QStringLiteral("imie"), QStringLiteral("Imię"));
    DBGrid->Model()->SetCaption(QStringLiteral("nazwa"), QStringLiteral("Nazwa"));
    for (QWidget* b : {static_cast<QWidget*>(BInsert), static_cast<QWidget*>(BUpdate), static_cast<QWidget*>(BDel),
                       static_cast<QWidget*>(QXShortcutIns), static_cast<QWidget*>(QXShortcutUpd),
                       static_cast<QWidget*>(QXShortcutDel)})
        b->hide();
    BDrukuj->setEnabled(false);
}

void registerUsersListType(ObjectTypeRegistry& registry)
{
    // When the owner is not a widget the cast yields null, and the window is built without an
    // owner.
    registry.registerListWindow(18, [](QObject* owner) { return new TFUzytkownikB(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::firms_ui

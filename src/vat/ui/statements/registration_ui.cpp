// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "framework/object_type_registry.h"
#include "shell/menu/menu_commands.h"
#include "vat/statements/statement.h"
#include "vat/statements/statement_invoice.h"
#include "vat/statements/statement_items.h"
#include "vat_ui/statements/statement_form.h"
#include "vat_ui/statements/statement_invoice_form.h"
#include "vat_ui/statements/retail_window.h"
#include "vat_ui/statements/statement_items_window.h"

namespace qx::vat_ui {

void registerStatementsTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(qx::vat::TypPozycjiZestawienia, [](QObject* o) -> QObject* {
        return new TFPozycjeZestawieniaB(qobject_cast<QWidget*>(o));
    });
    registry.registerEditForm(qx::vat::TypFakturyZestawienia, [](QObject* o) -> QObject* {
        return new TFFakturaSprzedazy(qobject_cast<QWidget*>(o));
    });
    // Types 8 and 102 open it too for an entry made from a statement.
    registry.registerEditForm(qx::vat::TypZestawieniaSprzedazy, [](QObject* o) -> QObject* {
        return new TFZestawienieSprzedazy(qobject_cast<QWidget*>(o));
    });
    ZarejestrujFunkcjeMenu(QStringLiteral("mKsiegowanieDetalu"), [](int) { mKsiegowanieDetaluClick(); });
}

} // namespace qx::vat_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse/book_list/book_list.h"
#include "book_browse_ui/book_list/book_list_window.h"
#include "framework/object_type_registry.h"

namespace qx::book_browse_ui {

void registerBookListTypes(ObjectTypeRegistry& registry)
{
    // window
    registry.registerListWindow(book_browse::TypListyKsiegi, [](QObject* o) -> QObject* {
        return new TFZapisKPVatB(qobject_cast<QWidget*>(o));
    });
}

} // namespace qx::book_browse_ui

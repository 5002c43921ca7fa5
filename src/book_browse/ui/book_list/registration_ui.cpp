// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse/book_list/book_list.h"
#include "book_browse_ui/book_list/book_list_window.h"
#include "book_browse_ui/book_list/operations_ui.h"
#include "firms/firm_card.h"
#include "framework/object_type_registry.h"

namespace qx::book_browse_ui {

void registerBookListTypes(ObjectTypeRegistry& registry)
{
    // The firm card's save recomputes the art. 24d data with the list's run.
    firms::UslugiKartyFirmy.AktualizujOperacje24d = [](int idFirmy) { AktualizujOperacje24dFirmy(idFirmy); };
    // window
    registry.registerListWindow(book_browse::TypListyKsiegi, [](QObject* o) -> QObject* {
        return new TFZapisKPVatB(qobject_cast<QWidget*>(o));
    });
}

} // namespace qx::book_browse_ui

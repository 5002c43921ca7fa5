// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts.h"
#include "book_browse/history/history_list.h"
#include "book_browse_ui/history/history_window.h"
#include "framework/object_type_registry.h"

namespace qx::book_browse_ui {

void registerHistoryTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(book_browse::TypHistoriiZapisow, [](QObject* o) -> QObject* {
        return new TFHistoriaZapisowB(qobject_cast<QWidget*>(o));
    });
    registerHistoryReports();
}

} // namespace qx::book_browse_ui

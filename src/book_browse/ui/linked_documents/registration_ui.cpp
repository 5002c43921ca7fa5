// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/linked_documents/linked_documents_windows.h"
#include "framework/object_type_registry.h"
#include "parts.h"

namespace qx::book_browse_ui {

// Types 83 and 84 share one editor, but only 83 has a list window here; the list of a single
// record is reached through the hook installed last.
void registerLinkedDocumentsTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(83, [](QObject* owner) { return new TFDokumentyPowiazaneB(qobject_cast<QWidget*>(owner)); });
    for (int typ : {83, 84})
        registry.registerEditForm(typ, [](QObject* owner) { return new TFDokumentPowiazany(qobject_cast<QWidget*>(owner)); });
    ZainstalujListeDokumentowPowiazanych();
}

} // namespace qx::book_browse_ui

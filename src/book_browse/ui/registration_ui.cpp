// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/registration.h"
#include "parts.h"

namespace qx::book_browse_ui {

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registerBookListTypes(registry);
    registerSummingTypes(registry);
    registerHistoryTypes(registry);
    registerSummationTypes(registry);
    registerInventoryTypes(registry);
    registerLinkedDocumentsTypes(registry);
    registerCorrectionNotesTypes(registry);
    registerDiagnosticsTypes(registry);
    registerPrintTypes(registry);
}

} // namespace qx::book_browse_ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the book list registers its own windows and object types.
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::book_browse_ui {
void registerBookListTypes(ObjectTypeRegistry& registry);
void registerSummingTypes(ObjectTypeRegistry& registry);
void registerHistoryTypes(ObjectTypeRegistry& registry);
void registerSummationTypes(ObjectTypeRegistry& registry);
void registerInventoryTypes(ObjectTypeRegistry& registry);
void registerLinkedDocumentsTypes(ObjectTypeRegistry& registry);
void registerCorrectionNotesTypes(ObjectTypeRegistry& registry);
void registerDiagnosticsTypes(ObjectTypeRegistry& registry);
void registerPrintTypes(ObjectTypeRegistry& registry);
} // namespace qx::book_browse_ui

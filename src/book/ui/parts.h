// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the book registers its own windows and object types.
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::book_ui {
void registerRecordTypes(ObjectTypeRegistry& registry);
void registerNumberingTypes(ObjectTypeRegistry& registry);
void registerCarryOverTypes(ObjectTypeRegistry& registry);
void registerBufferTypes(ObjectTypeRegistry& registry);
void registerEntryServicesTypes(ObjectTypeRegistry& registry);
void registerSettlementTypes(ObjectTypeRegistry& registry);
void registerArt24dTypes(ObjectTypeRegistry& registry);
void registerEntryFormTypes(ObjectTypeRegistry& registry);
void registerEventsTypes(ObjectTypeRegistry& registry);
void registerArt24dOperationsTypes(ObjectTypeRegistry& registry);
void registerArt24dCheckTypes(ObjectTypeRegistry& registry);
} // namespace qx::book_ui

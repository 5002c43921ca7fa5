// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the VAT registers registers its own windows and object types.
#pragma once

namespace qx {
class ObjectTypeRegistry;
}

namespace qx::vat_ui {
void registerRegistersTypes(ObjectTypeRegistry& registry);
void registerSummingTypes(ObjectTypeRegistry& registry);
void registerPrintTypes(ObjectTypeRegistry& registry);
void registerListTypes(ObjectTypeRegistry& registry);
void registerEntriesTypes(ObjectTypeRegistry& registry);
void registerSettingsTypes(ObjectTypeRegistry& registry);
void registerStatementsTypes(ObjectTypeRegistry& registry);
} // namespace qx::vat_ui

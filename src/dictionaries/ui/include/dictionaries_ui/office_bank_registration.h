// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {
class ObjectTypeRegistry;
namespace dictionaries_ui {
// Banks (2), offices (5), countries (39), currencies (40), the five kinds
// of bank account (41-44, 46) and the tax-office codes (97).
void registerOfficeBankTypes(ObjectTypeRegistry& registry);
} // namespace dictionaries_ui
} // namespace qx

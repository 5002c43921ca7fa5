// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::book {
// RV_ResolveImportZdarzenie.
void registerEventProcedures();
} // namespace qx::book

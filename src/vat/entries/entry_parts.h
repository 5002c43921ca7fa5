// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the register entry form registers its own steps and procedures.
#pragma once

namespace qx::vat {
void registerEntriesLoad();
void registerEntriesSave();
void registerEntriesChecks();
void registerEntriesPositions();
void registerEntriesCorrections();
void registerEntriesDefaults();
} // namespace qx::vat

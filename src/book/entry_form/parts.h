// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the entry form registers its own steps and procedures.
#pragma once

namespace qx::book {
void registerEntryFormSave();
void registerEntryFormLoad();
void registerEntryFormCorrections();
void registerEntryFormAdvances();
void registerEntryFormPositions();
void registerEntryFormMarks();
} // namespace qx::book

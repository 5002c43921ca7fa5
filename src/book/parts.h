// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the book registers its own steps and procedures.
#pragma once

namespace qx::book {
void registerRecord();
void registerNumbering();
void registerCarryOver();
void registerBuffer();
void registerEntryServices();
void registerSettlement();
void registerArt24d();
void registerEntryForm();
void registerEvents();
void registerArt24dOperations();
void registerArt24dCheck();
} // namespace qx::book

// SPDX-License-Identifier: GPL-3.0-or-later
// Each part of the VAT registers registers its own steps and procedures.
#pragma once

namespace qx::vat {
void registerRegisters();
void registerSumming();
void registerPrint();
void registerList();
void registerEntries();
void registerSettings();
void registerStatements();
} // namespace qx::vat

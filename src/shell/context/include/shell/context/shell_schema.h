// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {

// Step 300: what loading the current firm and owner reads beyond the
// session tables: the lump-sum rates by year, the firm's responsible
// persons, the bank of a firm's account and the firm's settlement kind.
// Safe to call again.
void registerShellContextSchemaSteps();

} // namespace qx

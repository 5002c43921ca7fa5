// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {

// Adds the schema steps of the saved filter trees (200-209); main() and the
// tests call it before opening a database. Safe to call again.
void registerFilterSchemaSteps();

} // namespace qx

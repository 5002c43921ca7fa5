// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx {

// Adds the schema steps of the saved filter trees (200-209); main() and the
// tests call it before opening a database. Safe to call again.
void registerFilterSchemaSteps();

// Adds what the book and register conditions read, where no earlier step
// made it: the function RV_MonthOf (201), the classification tables and the
// contractors' full name (500), the book entry's columns with
// ID_FIRMY_ABS, the art. 24d operations, the business-event templates and
// the lump-sum view RV_V_ZAPIS_RYCZALT (600-602), and the employees'
// employment dates (1200). Needs the look-up tables (120). Safe to call
// again.
void registerBookConditionSchemaSteps();

} // namespace qx

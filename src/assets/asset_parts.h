// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The registration's parts of the fixed-asset services.
namespace qx::assets {

// Steps 1104 on: the card's columns, the dictionaries, the equipment, the
// views of the depreciation.
void registerAssetSchemaSteps();
// Step 1111: the write-offs' running totals the database keeps on the rows.
void registerWriteOffTotalsStep();
// Steps 1120-1121: the KŚT symbols with their rates and the yearly values
// a new database holds.
void registerOfficialTableSteps();
// The procedures of the plan and the values, by name.
void registerAssetProcedures();

} // namespace qx::assets

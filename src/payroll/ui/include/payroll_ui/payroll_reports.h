// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The payroll's printouts in the report registry: "Rachunek", "Umowa",
// "ZestawienieRachunkow", "ListaPlac", "ListaPlacPaski", "KartaWynagrodzen",
// "DochodyZUmow" and the older PIT declarations of the yearly settlement.
// Each reads the slots its caller fills (payroll/contract_reports.h,
// payroll/payroll_lists.h, payroll/yearly_settlement.h).
namespace qx::payroll_ui {

void registerPayrollReports();

} // namespace qx::payroll_ui

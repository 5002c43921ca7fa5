// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qx::schema {
class StepRegistry;
}

namespace qx::payroll {

// The rate tables: ZUS rates, the firms' accident rates, the income-tax
// scale, and the lump-sum rates made exact (steps 1204-1206).
void addRateTableSteps(qx::schema::StepRegistry& steps);
// The employees' personal and ZUS data, notes and the ZUS code catalogue
// (steps 1207-1211) and the payroll lines' ZUS columns (1212).
void addEmployeeSteps(qx::schema::StepRegistry& steps);
// Every column of the payroll lines and contract bills and of the contracts
// (1213), the rate-share function (1214) and the contracts' and bills' views
// (1215).
void addContractSteps(qx::schema::StepRegistry& steps);
// The payroll list's columns and the lines' benefits RV_SWIADCZENIE (1230).
void addPayrollCardSteps(qx::schema::StepRegistry& steps);
// The rules of the years from 2019: the year's cap of the pension base,
// scales from a date and the lines' base of FP and FGŚP (1260), the
// employee's index with it (1261), the bills' FP below the minimum wage
// (1262) and the rates and scales of 2019-2025 (1263).
void addYearlyRuleSteps(qx::schema::StepRegistry& steps);

} // namespace qx::payroll

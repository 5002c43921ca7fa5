// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The SMS notices' table (step 1750) and procedures: the month's
// liabilities of the owners as one XML document (RV_SMS_PobierzListeZobowiazan),
// storing and sending a message (RV_SMS_ZapiszWyslij), the delivery reports
// (RV_SMS_Sprawdz_Status_Doreczenia) and the account's balance
// (RV_SMS_Sprawdz_Stan_Konta), the last three through the gateway client.
namespace qx::schedules {

void registerSmsSchemaSteps();
void registerSmsProcedures();

} // namespace qx::schedules

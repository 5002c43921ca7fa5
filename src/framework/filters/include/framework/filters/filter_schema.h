// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QVariant>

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

// The date an SQL function of the program gets on SQLite (a date, a moment
// or an ISO text); null for NULL or a text that is no date.
QDate DataArgumentuFunkcji(const QVariant& v);

} // namespace qx

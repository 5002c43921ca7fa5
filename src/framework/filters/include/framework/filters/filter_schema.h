// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QVariant>

namespace qx {

// Adds the schema steps of the saved filter trees (200-209); main() and the
// tests call it before opening a database. Safe to call again.
void registerFilterSchemaSteps();

// Adds the function RV_MonthOf of the book and register conditions (step
// 201); the tables they read are the steps of their subsystems. Safe to call
// again.
void registerBookConditionSchemaSteps();

// The date an SQL function of the program gets on SQLite (a date, a moment
// or an ISO text); null for NULL or a text that is no date.
QDate DataArgumentuFunkcji(const QVariant& v);

} // namespace qx

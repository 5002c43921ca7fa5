// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/result.h"
#include <QList>
#include <QVariantList>
#include <optional>

namespace qx::db {
class Connection;
}

// The firm's kinds of records by year (RV_HISTORIA_DZIALALNOSCI: a row holds
// the kind from its year on, until the next row) and the owner's way of
// settling income tax (RV_HISTORIA_UDZIALOWCA), as the database procedures
// of the program answer them.
namespace qx {

// The kind of records in force in the year: that of the firm's latest row
// with Rok up to the year; -1 before the first row (no kind chosen for the
// year); 0 for an unknown firm.
int RodzajEwidencjiWRoku(qx::db::Connection& connection, int firmId, int year);

// The years, ascending, in which the kind of records was in force: from the
// firm's first row to the later of its last row and the year of its working
// month.
QList<int> LataDanejDzialalnosci(qx::db::Connection& connection, int firmId, int kind);

// The owner's way of settling income tax in the year: the latest row with
// Rok up to the year; before the first row the value stored with the owner;
// 0 when neither has one.
int SposobRozliczaniaWRoku(qx::db::Connection& connection, int ownerId, int year);
// The owner has a taxation row with Rok up to the year.
bool JestHistoriaUdzialowcaWRoku(qx::db::Connection& connection, int ownerId, int year);
// A column of the owner's taxation row with the greatest Rok up to the year
// (NULL read as 0); nullopt without a row. The column is one of the
// program's own names.
std::optional<int> KolumnaHistoriiUdzialowca(qx::db::Connection& connection, const char* column, int ownerId, int year);

// exec RV_LataDanejDzialalnosci firm, kind: rows with the column "Rok".
qx::db::Result RV_LataDanejDzialalnosci(qx::db::Connection& connection, const QVariantList& args);
// exec RV_CzyZmianaDzialalnosci firm, year, year: one row, column
// "BylaZmiana" 1 when the kind of records is not the same in every year
// from the one to the other, else 0.
qx::db::Result RV_CzyZmianaDzialalnosci(qx::db::Connection& connection, const QVariantList& args);

// Registers the procedures by their names; safe to call again.
void registerLookupProcedures();

} // namespace qx

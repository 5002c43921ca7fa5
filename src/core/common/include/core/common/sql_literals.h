// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>

// The compact date of stored option values and file names. Values reach SQL
// as bound parameters; the few literals the program writes out (a script
// file) are the database layer's (qx::db::sql::textLiteral).
namespace qx {

// "yyyymmdd", the compact form of stored option values and file names.
QString DataRRRRMMDD(const QDate& date);

} // namespace qx

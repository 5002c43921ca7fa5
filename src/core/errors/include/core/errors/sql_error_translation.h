// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/errors/exception.h"
#include <QString>
#include <exception>

namespace qx {

// Turns a database error message into the user's Polish message: strips the
// ODBC driver prefix, passes "[INFORMACJA]" texts raised by our procedures
// through without the marker, and replaces deadlocks, lock time-outs, a
// missing database, a lost connection and violations of the schema's named
// keys by fixed sentences; a lock time-out keeps the layer's line naming who
// holds the row ("Rekord edytuje: ...") as a second line. Case-sensitive
// substring searches only; native error
// numbers are never looked at. Returns true when the text was recognised;
// otherwise the message keeps its text, less the driver prefix.
bool PrzetlumaczBladSQL(QString& message);

// Besides the table, the engines' and drivers' own texts of a damaged file,
// a refused or missing server password and an unreachable server become a
// Polish sentence with advice, the original text kept below it.
//
// The message of a failed connection or open: the same, and a connection
// attempt that got no answer in time ("timeout expired") as well.
QString PrzetlumaczBladPolaczenia(const QString& message);

// The same on the exception's own message, rewritten in place.
bool PrzetlumaczBladSQL(Exception& e);

// For handlers that hold any exception: the translated text of its message.
QString PrzetlumaczBladSQL(const std::exception& e);

} // namespace qx

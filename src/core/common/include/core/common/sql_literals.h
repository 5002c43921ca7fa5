// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

// Texts of values in the forms SQL and stored options write. Values reach
// SQL as bound parameters; the few literals the program writes out (a script
// file) are the database layer's (qx::db::sql::textLiteral).
namespace qx {

// "yyyymmdd", the compact form of stored option values and file names.
QString DataRRRRMMDD(const QDate& date);

// A number as typed ("1 234,56") in SQL form ("1234.56"): the current
// thousands separator dropped, the current decimal separator written as "."
// (or kept). Empty gives "0", a lone "-" gives "-0".
QString FormatujLiczbeSQL(const QString& text, bool keepSeparator = false);

// The text with every apostrophe replaced by the character.
QString ZamienApostrofy(const QString& text, QChar replacement = u' ');

// Each entry enclosed in the quote text and joined by ","; an occurrence of
// the quote text inside an entry is doubled, so "'" gives a safe IN list.
QString PolaczListe(const QStringList& list, const QString& quote);

} // namespace qx

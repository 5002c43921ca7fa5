// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

// Literals for SQL texts. Values from outside go into SQL as bound parameters;
// where a literal has to be written, TekstSQL is the quoting to use.
namespace qx {

// The date as SQL texts write it: ISO 'yyyy-mm-dd' (bare with quoted false),
// which both engines compare correctly with their stored dates (ISO text in
// SQLite, DATE in PostgreSQL). Throws std::invalid_argument for an invalid
// date rather than writing an empty literal.
QString DataSQL(const QDate& date, bool quoted = true);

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

// A standard SQL string literal: 'O''Brien'.
QString TekstSQL(const QString& text);

} // namespace qx

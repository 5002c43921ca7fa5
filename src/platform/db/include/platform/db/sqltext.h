// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

// Small lexical helpers over SQL texts, shared by the layer and the schema
// upgrade. They know string literals ('..' with '' escapes, E'..' with
// backslash escapes), quoted identifiers ("..") , comments (-- and nested
// /* */) and PostgreSQL dollar quotes ($tag$..$tag$), and nothing else.
namespace qx::db::sql {

// The statements of a script, split at the semicolons outside literals and
// comments; statements holding only blanks and comments are dropped.
QStringList splitStatements(const QString& script);

// The one statement of `text` (a trailing ";" and comments after it are
// removed). Throws DbError(Syntax) with a Polish message when a second
// statement follows: the layer never runs more than one statement per call.
QString singleStatement(const QString& text);

// Throws DbError(Other) with a Polish message, before anything runs, when
// the statement would change how the server reads '...' literals
// (standard_conforming_strings: SET, RESET, set_config, pg_settings): the
// program's literals and this scanner read them as the standard does.
void refuseStringSettingChange(const QString& statement);

// The named placeholders (":name", without the colon, each once, in order of
// first appearance) and the number of positional "?" placeholders of a
// statement, outside literals, quoted identifiers and comments ("::" casts
// are not placeholders).
QStringList namedPlaceholders(const QString& statement);
int positionalPlaceholderCount(const QString& statement);

// The statement with each placeholder (as above) replaced by the literal
// that `literal` makes of its value. Throws DbError(Syntax) with the Polish
// message of a missing named value or of a wrong count of positional ones.
QString withLiterals(const QString& statement, const Params& params,
                     const std::function<QString(const QVariant&)>& literal);

// The statement with its placeholders (as above) numbered $1, $2, ... for a
// server-side prepared statement, and the values in the order of those
// numbers: a named placeholder keeps one number wherever it stands. Throws
// as withLiterals does.
struct Numbered {
    QString text;
    QVariantList values;
};
Numbered withNumberedParameters(const QString& statement, const Params& params);

// A standard SQL string literal ('O''Brien'), for SQL the program writes
// out and does not run (a script file); what it runs binds its values.
QString textLiteral(const QString& text);

// A plain SQL identifier: a letter or "_" followed by letters, digits or "_",
// at most 63 characters, optionally qualified once ("schema.table").
bool isIdentifier(const QString& name);

// A call of a C++ procedure written as SQL text:
//   [exec|execute] NAME[;1] [arg [, arg]...] [;]
// where each arg is an integer, a decimal (passed as double), a 'text' (with
// '' standing for one apostrophe, optionally N'text'), NULL, a named
// parameter :name or a positional ?. Returns nothing when the text is not a
// procedure call (its first word is neither exec/execute nor a registered
// procedure). Throws DbError(UnknownProcedure) for "exec" with an unknown
// name and DbError(Syntax) for arguments that are not literals.
struct ProcedureCall {
    QString name;        // as registered (";1" and a "dbo." prefix removed)
    QVariantList arguments;
};
std::optional<ProcedureCall> parseProcedureCall(const QString& text, const Params& params);

} // namespace qx::db::sql

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <stdexcept>

namespace qx::db {

// What went wrong, as far as callers need to tell failures apart.
enum class ErrorKind {
    Other,
    BadProfile,        // the profile text or file is malformed
    FileMissing,       // the SQLite file does not exist (and was not to be created)
    ConnectionFailed,  // the server cannot be reached, login refused, ...
    ConnectionLost,
    DatabaseInUse,     // an embedded database is held by another program
    LockTimeout,       // a row lock could not be had in time
    Deadlock,          // chosen as the victim of a deadlock: the statement was taken back
    StatementTimeout,  // a statement ran longer than its timeout
    DuplicateKey,      // a unique key or index was violated
    ForeignKey,
    Constraint,        // check / not null
    Syntax,
    UnknownProcedure,  // "exec NAME" with no procedure of that name
    SchemaTooNew,      // the database was made by a newer program
};

// Every failure of the layer. message() is what the user may see after the
// Polish error translation: for engine errors it holds the engine's text and,
// for key violations, the constraint or index name, so that a translation
// keyed on constraint names works on both engines. Lock and statement
// timeouts carry "Upłynął limit czasu" in their text, a deadlock "(Deadlock)".
class DbError : public std::runtime_error {
public:
    DbError(ErrorKind kind, const QString& message, const QString& nativeCode = {},
            const QString& constraint = {});
    ErrorKind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const QString& nativeCode() const { return nativeCode_; }   // SQLSTATE, SQLite code
    const QString& constraint() const { return constraint_; }  // name of the violated key
private:
    ErrorKind kind_;
    QString message_, nativeCode_, constraint_;
};

} // namespace qx::db

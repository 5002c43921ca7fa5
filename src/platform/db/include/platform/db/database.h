// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <memory>
// The schema is created and upgraded by qx::schema (src/schema), not here.

namespace qx::db {

enum class LogicalConnection { Browse, Edit, MaxValues };

struct OpenOptions {
    QString password;               // PostgreSQL; never stored by the layer
    bool createIfMissing = false;   // SQLite: make the file when it is absent
    QString applicationName = QStringLiteral("QX-Pelto dla Windows");
    int connectTimeoutSeconds = 10;
    int commandTimeoutSeconds = 30;
    int busyTimeoutMs = 5000;       // SQLite
    // The session of a BackgroundReader: on PostgreSQL one server session
    // behind every logical connection; it makes no reader of its own.
    bool backgroundSession = false;
};

class BackgroundReader;

// The open database of a session: its logical connections.
// SQLite: one physical connection behind all of them (WAL, synchronous=FULL)
// and a lock held for the session, so a second program is refused with
// DbError(DatabaseInUse) and a Polish message before it touches anything.
// PostgreSQL: one physical connection each; identifiers commit at once.
// Failures to open: DbError(FileMissing), DbError(DatabaseInUse),
// DbError(ConnectionFailed) ("Nie można ustanowić połączenia z serwerem ...").
// Scalar functions of the FunctionRegistry are on every SQLite connection;
// procedures and functions of the platform are registered by qx::schema
// (qx::schema::openDatabase opens and upgrades in one call).
// A Database and its connections belong to the thread that opened it.
class Database {
public:
    static std::unique_ptr<Database> open(const ConnectionProfile& profile,
                                          const OpenOptions& options = {});
    virtual ~Database() = default;

    virtual Engine engine() const = 0;
    virtual const ConnectionProfile& profile() const = 0;
    virtual Connection& connection(LogicalConnection which) = 0;
    // The connection a statement meant for `which` runs on: while the edit
    // connection holds an open transaction, reading statements run inside it
    // so they see its uncommitted rows and do not wait on its locks.
    // MaxValues is never routed: identifiers commit at once (on SQLite they
    // share the one physical connection and so its transaction).
    virtual Connection& route(LogicalConnection which) = 0;
    // The highest applied step of the version table QX_SCHEMA_VERSION that
    // qx::schema keeps (0 without the table).
    virtual int schemaVersion() = 0;
    // A reading session off the window's thread (background_reader.h),
    // opened with the profile and options of this one; nullptr for a
    // background session itself. Stopped by close().
    virtual BackgroundReader* backgroundReader() = 0;
    // Ends the session (rolls back what is open, releases the SQLite session
    // lock). The logical connections may not be used afterwards.
    virtual void close() = 0;
};

} // namespace qx::db

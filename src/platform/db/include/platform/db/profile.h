// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx::db {

enum class Engine { SQLite, PostgreSQL };

// Where a database lives. The text form is what the login hands over as the
// connection string:
//   sqlite:/absolute/path/to/firma.qxdb
//   postgresql://user@host:port/database
// The password is never part of a profile (text or file): it travels at run
// time in OpenOptions, or libpq finds it the usual way.
struct ConnectionProfile {
    Engine engine = Engine::SQLite;
    QString sqlitePath;   // SQLite: the database file
    QString host;         // PostgreSQL
    int port = 5432;
    QString database;
    QString user;

    // Throws DbError(ErrorKind::BadProfile) with a Polish message.
    static ConnectionProfile parse(const QString& text);
    // Reads an INI profile file (keys Engine, Path, Host, Port, Database, User
    // in the section [Polaczenie]); a missing or malformed file throws
    // DbError(ErrorKind::BadProfile) with a Polish message.
    static ConnectionProfile fromFile(const QString& path);
    QString toString() const;

    // What the status bar and messages call the server and the database.
    QString serverName() const;     // "host:port", or the SQLite file's folder
    QString databaseName() const;   // database name, or the SQLite file name
};

} // namespace qx::db

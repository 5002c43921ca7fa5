// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A statement on the PostgreSQL test server through a plain Qt session,
// outside the program's layer: what the layer refuses to run (ALTER DATABASE
// ... SET), and what a session of another program sees.
#include "support/test_database.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace qx::test {

// Runs the statement on a new session of `database` (the server's
// maintenance database when empty); the first value of its first row.
inline QVariant serverExec(const QString& statement, const QString& database = {})
{
    static int counter = 0;
    const QString name = QStringLiteral("qx_test_server_session_%1").arg(++counter);
    QVariant value;
    QString failure;
    {
        const qx::db::ConnectionProfile server = postgresServerProfile();
        QSqlDatabase s = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        s.setHostName(server.host);
        s.setPort(server.port);
        s.setUserName(server.user);
        s.setDatabaseName(database.isEmpty() ? server.database : database);
        if (s.open()) {
            QSqlQuery q(s);
            if (!q.exec(statement))
                failure = q.lastError().text();
            else if (q.next())
                value = q.value(0);
        } else {
            failure = s.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!failure.isEmpty())
        throw std::runtime_error(statement.toStdString() + ": " + failure.toStdString());
    return value;
}

// New sessions of the test database read '...' literals the old way
// (backslash escapes) unless they say otherwise.
inline void turnStandardStringsOffByDefault(const TestDatabase& database)
{
    serverExec(QStringLiteral("ALTER DATABASE %1 SET standard_conforming_strings = off")
                   .arg(database.profile().database));
}

} // namespace qx::test

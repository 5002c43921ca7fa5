// SPDX-License-Identifier: GPL-3.0-or-later
// Drops the PostgreSQL template databases that the processes of one test run
// share (tests/support/test_database.cpp): CTest runs it before the run and
// after it, so a run never copies a template made by an older build.
//   qx_test_pg_templates PREFIX
#include "support/test_database.h"
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString prefix = app.arguments().value(1);
    if (!prefix.startsWith(QLatin1String("qxt_shared"))) {
        std::fprintf(stderr, "usage: qx_test_pg_templates qxt_shared...\n");
        return 2;
    }
    int failures = 0;
    {
        const qx::db::ConnectionProfile server = qx::test::postgresServerProfile();
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        admin.setHostName(server.host);
        admin.setPort(server.port);
        admin.setUserName(server.user);
        admin.setDatabaseName(server.database);
        if (!admin.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(admin.lastError().text()));
            return 1;
        }
        QStringList names;
        {
            QSqlQuery q(admin);
            q.prepare(QStringLiteral("SELECT datname FROM pg_database WHERE starts_with(datname, ?)"));
            q.addBindValue(prefix.toLower());
            if (q.exec())
                while (q.next())
                    names << q.value(0).toString();
        }
        for (const QString& name : names) {
            QSqlQuery drop(admin);
            if (!drop.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name))) {
                std::fprintf(stderr, "%s\n", qPrintable(drop.lastError().text()));
                ++failures;
            }
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    return failures == 0 ? 0 : 1;
}

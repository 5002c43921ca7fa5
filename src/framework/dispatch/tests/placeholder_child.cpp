// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the database of the profile given, begins an add, inserts the
// placeholder of the type given, prints its number and waits to be killed.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "framework/dispatch/record_services.h"
#include "platform/db/database.h"
#include "platform/db/profile.h"
#include "schema/schema.h"
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    qx::schema::registerBuiltins();
    try {
        std::shared_ptr<qx::db::Database> db =
            qx::db::Database::open(qx::db::ConnectionProfile::parse(QString::fromLocal8Bit(argv[1])));
        qx::TConnection polaczenie;
        polaczenie.Attach(db);
        qx::TCommand polecenie(&polaczenie);
        polaczenie.Physical().begin();
        const int n = qx::WstawRekordZastepczy(polecenie, QByteArray(argv[2]).toInt());
        std::printf("%d\n", n);
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

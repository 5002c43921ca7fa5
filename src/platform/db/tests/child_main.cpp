// SPDX-License-Identifier: GPL-3.0-or-later
// A second program for the process tests:
//   qx_db_child open PROFILE    open the database; prints "OPENED", or
//                               "ERROR <kind>" and the message (exit code 3)
//   qx_db_child crash PROFILE   commits row 1 of T_CRASH, begins a transaction,
//                               inserts row 2, prints "READY" and waits to be killed
#include "platform/db/database.h"
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

using namespace qx::db;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: qx_db_child open|crash PROFILE\n");
        return 2;
    }
    try {
        OpenOptions options;
        options.applicationName = QStringLiteral("QX-Pelto test child");
        auto db = Database::open(ConnectionProfile::parse(args.at(2)), options);
        if (args.at(1) == QLatin1String("open")) {
            std::printf("OPENED\n");
            return 0;
        }
        Connection& c = db->connection(LogicalConnection::Edit);
        c.exec(QStringLiteral("INSERT INTO T_CRASH (ID, N) VALUES (1, 'A')"));
        c.begin();
        c.exec(QStringLiteral("INSERT INTO T_CRASH (ID, N) VALUES (2, 'B')"));
        std::printf("READY\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    } catch (const DbError& e) {
        std::printf("ERROR %d\n%s\n", int(e.kind()), e.message().toUtf8().constData());
        return 3;
    }
}

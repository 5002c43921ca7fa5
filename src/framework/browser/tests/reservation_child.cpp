// SPDX-License-Identifier: GPL-3.0-or-later
// A program of the user given: opens the database of the profile given,
// starts its session as the program does, reserves inventory 1 and internal
// document 1, prints what the two reservations answered and waits to be
// killed.
#include "core/data/connection.h"
#include "framework/browser/record_services.h"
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
    qx::registerBrowserProcedures();
    try {
        std::shared_ptr<qx::db::Database> db =
            qx::db::Database::open(qx::db::ConnectionProfile::parse(QString::fromLocal8Bit(argv[1])));
        const int uzytkownik = QByteArray(argv[2]).toInt();
        qx::TConnection identyfikatory(qx::db::LogicalConnection::MaxValues);
        identyfikatory.Attach(db);
        qx::ZwolnijPorzuconeRezerwacje(identyfikatory, uzytkownik);
        auto& edycja = db->connection(qx::db::LogicalConnection::Edit);
        const QVariantMap a{{QStringLiteral("id"), 1}, {QStringLiteral("u"), uzytkownik}};
        auto r = edycja.exec(QStringLiteral("exec RV_RemanentRezerwuj :id, :u"), a);
        const int remanent = r.value(0).toInt();
        r = edycja.exec(QStringLiteral("exec RV_DowodWewnetrznyRezerwuj :id, :u"), a);
        std::printf("%d %d\n", remanent, r.value(0).toInt());
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

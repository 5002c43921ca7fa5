// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the database of the profile given, begins an add, inserts the
// placeholder of the type given (9: the inventory its procedure creates,
// reserved for the user), prints its number and waits to be killed.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "framework/browser/record_services.h"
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
    qx::registerBrowserProcedures();
    try {
        std::shared_ptr<qx::db::Database> db =
            qx::db::Database::open(qx::db::ConnectionProfile::parse(QString::fromLocal8Bit(argv[1])));
        qx::TConnection polaczenie;
        polaczenie.Attach(db);
        qx::TCommand polecenie(&polaczenie);
        polaczenie.Physical().begin();
        const int typ = QByteArray(argv[2]).toInt();
        int n = 0;
        if (typ == 9) {
            auto r = polaczenie.Physical().exec(QStringLiteral("exec RV_RemanentDodaj :firma, :uzytkownik"),
                                                QVariantMap{{QStringLiteral("firma"), 1},
                                                            {QStringLiteral("uzytkownik"), 1}});
            n = r.eof() ? 0 : r.value(0).toInt();
        } else {
            n = qx::WstawRekordZastepczy(polecenie, typ);
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

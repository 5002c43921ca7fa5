// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the year's month given (every document of it, one transaction),
// prints "w trakcie" before the commit and waits there to be killed.
#include "app/registration.h"
#include "support/child_program.h"
#include "year_booking.h"
#include <cstdio>

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        qx::test::year::ZapiszMiesiac(db->connection(qx::db::LogicalConnection::Edit), arg.toInt(), [] {
            std::printf("w trakcie\n");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        });
        return QStringLiteral("koniec");
    });
}

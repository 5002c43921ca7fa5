// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a book-list operation on firm 11 ("usun": deletes entries 1 and 2;
// "24d": the write-out run with the firm's art. 24d control switched on),
// prints "w trakcie" inside it, before it commits, and waits to be killed.
#include "app/registration.h"
#include "book_browse/book_list/operations.h"
#include "core/data/data_module.h"
#include "support/child_program.h"
#include <cstdio>

namespace {
[[noreturn]] void czekajOps()
{
    std::printf("w trakcie\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}
} // namespace

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        if (arg == "usun") {
            qx::TDataM dm;
            dm.AttachSessionDatabase(db);
            qx::book_browse::UsunZapisyKsiegi(dm, 11, {1, 2}, [] { czekajOps(); });
        } else if (arg == "24d") {
            auto& c = db->connection(qx::db::LogicalConnection::Edit);
            qx::book_browse::WykonajZKontrola24d(c, 11, true, [] { czekajOps(); });
        }
        return QStringLiteral("koniec");
    });
}

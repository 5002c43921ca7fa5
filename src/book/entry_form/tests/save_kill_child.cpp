// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one sale of firm 1 (its row, numbers, settlement and history), prints
// "w trakcie" before the commit and waits there to be killed.
#include "app/registration.h"
#include "book/entry_form/save/entry_save.h"
#include "save_rows.h"
#include "support/child_program.h"
#include <cstdio>

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        qx::book::OpcjeZapisu o = qx::book::save_rows::opcjeSprzedazy();
        o.QX_TEST_PrzedZatwierdzeniem = [] {
            std::printf("w trakcie\n");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        };
        qx::book::ZapiszZapis(c, qx::book::save_rows::sprzedaz(1, arg.toInt(), QStringLiteral("FV/ZABITY")), o);
        return QStringLiteral("koniec");
    });
}

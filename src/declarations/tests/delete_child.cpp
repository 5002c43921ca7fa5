// SPDX-License-Identifier: GPL-3.0-or-later
// Deletes the e-declaration given as the list's delete does, in one
// transaction (what the type takes along, then the row), prints
// "w trakcie" and waits to be killed before the commit.
#include "app/registration.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"
#include "support/child_program.h"

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        const qint64 id = arg.toLongLong();
        c.begin();
        qx::WykonajPrzedUsunieciem(98, c, {id});
        c.exec(QStringLiteral("DELETE FROM RV_DEKLARACJA WHERE ID = ?"), qx::db::Params(QVariantList{id}));
        return QStringLiteral("w trakcie");
    });
}

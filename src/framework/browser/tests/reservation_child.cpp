// SPDX-License-Identifier: GPL-3.0-or-later
// A program of the user given: starts its session as the program does,
// reserves inventory 1 and internal document 1, prints what the two
// reservations answered and waits to be killed.
#include "core/data/connection.h"
#include "app/registration.h"
#include "framework/browser/record_services.h"
#include "support/child_program.h"

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        const int uzytkownik = arg.toInt();
        qx::TConnection identyfikatory(qx::db::LogicalConnection::MaxValues);
        identyfikatory.Attach(db);
        qx::ZwolnijPorzuconeRezerwacje(identyfikatory, uzytkownik);
        auto& edycja = db->connection(qx::db::LogicalConnection::Edit);
        const QVariantMap a{{QStringLiteral("id"), 1}, {QStringLiteral("u"), uzytkownik}};
        auto r = edycja.exec(QStringLiteral("exec RV_RemanentRezerwuj :id, :u"), a);
        const int remanent = r.value(0).toInt();
        r = edycja.exec(QStringLiteral("exec RV_DowodWewnetrznyRezerwuj :id, :u"), a);
        return QStringLiteral("%1 %2").arg(remanent).arg(r.value(0).toInt());
    });
}

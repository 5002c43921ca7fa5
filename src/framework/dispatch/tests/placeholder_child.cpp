// SPDX-License-Identifier: GPL-3.0-or-later
// Begins an add, inserts the placeholder of the type given (9: the inventory
// its procedure creates, reserved for the user), prints its number and waits
// to be killed.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "app/registration.h"
#include "framework/dispatch/record_services.h"
#include "support/child_program.h"

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        qx::TConnection polaczenie;
        polaczenie.Attach(db);
        qx::TCommand polecenie(&polaczenie);
        polaczenie.Physical().begin();
        const int typ = arg.toInt();
        int n = 0;
        if (typ == 9) {
            auto r = polaczenie.Physical().exec(QStringLiteral("exec RV_RemanentDodaj :firma, :uzytkownik"),
                                                QVariantMap{{QStringLiteral("firma"), 1},
                                                            {QStringLiteral("uzytkownik"), 1}});
            n = r.eof() ? 0 : r.value(0).toInt();
        } else {
            n = qx::WstawRekordZastepczy(polecenie, typ);
        }
        return QString::number(n);
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Begins the add of a contractor as its card does (the placeholder row in
// the add's transaction), writes a contact and an account on the card's
// command, prints the new number and waits to be killed.
#include "app/registration.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/session/session_records.h"
#include "framework/dispatch/record_services.h"
#include "support/child_program.h"

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray&) {
        qx::TConnection polaczenie;
        polaczenie.Attach(db);
        qx::TCommand polecenie(&polaczenie);
        auto& c = polaczenie.Physical();
        c.begin();
        qx::AktualnaFirma.Id = 1;
        const int n = qx::WstawRekordZastepczy(polecenie, 4);
        const QVariantMap id{{QStringLiteral("n"), n}};
        c.exec(QStringLiteral("update KONTRAHENT set NAZWA = 'Zabity' where ID_KONTRAHENTA = :n"), id);
        c.exec(QStringLiteral("insert into KONTAKT (ID_KONTRAHENTA, NAZWISKO, DOMYSLNY) values (:n, 'Nowak', 1)"), id);
        c.exec(QStringLiteral("insert into RACHUNEK_KONTRAHENTA (ID_KONTRAHENTA, NUMER_RACHUNKU) values (:n, '1')"), id);
        return QStringLiteral("w trakcie");
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Begins a new owner as the editor does: inside one transaction on the
// editor's command a co-worker, a payer and an address are added and the
// owner saved with his options and signer; prints and waits to be killed
// before the commit.
#include "app/registration.h"
#include "owners/owner_editor.h"
#include "platform/db/connection.h"
#include "support/child_program.h"

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray&) {
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        c.begin();
        const qx::db::Params id(QVariantList{900});
        c.exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, ID_SZEFA) values (901, 'Nowak', 'Ewa', ?)"),
               id);
        c.exec(QStringLiteral("insert into RV_PLATNIK_ZDROWOTNEGO (ID_UDZIALOWCA, ID_FIRMY) values (?, 0)"), id);
        c.exec(QStringLiteral("insert into RV_ADRES_UDZIALOWCA (ID, ID_UDZIALOWCA, TYP_ADRESU, DATA_OD) values (900, ?, 'M', "
                              "'2015-01-01')"),
               id);
        c.exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (?, 'Nowak', 'Jan')"), id);
        qx::owners::OpcjeEDeklaracjiUdzialowca o;
        o.Rodzaje = {22};
        qx::owners::ZapiszOpcjeEDeklaracji(c, 900, o);
        qx::owners::ZapiszOsobeUpowazniona(c, 900, 1);
        return QStringLiteral("w trakcie");
    });
}

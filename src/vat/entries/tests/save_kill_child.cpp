// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one register sale of firm 1 (its row, number, settlement and
// history), prints "w trakcie" before the commit and waits there to be
// killed.
#include "app/registration.h"
#include "save_form.h"
#include "support/child_program.h"
#include <cstdio>

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        qx::vat::FormularzZapisuRejestru m;
        qx::vat::PolaZapisuRejestru p;
        qx::vat::save_form::sprzedaz(c, m, p, arg.toInt());
        m.WpiszTermin(0);
        qx::vat::OpcjeZapisuRejestru o;
        o.IdFirmy = qx::vat::save_form::Firma;
        o.Historia = true;
        o.QX_TEST_PrzedZatwierdzeniem = [] {
            std::printf("w trakcie\n");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        };
        qx::vat::ZapiszZapisRejestru(c, m, p, o);
        return QStringLiteral("koniec");
    });
}

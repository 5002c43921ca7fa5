// SPDX-License-Identifier: GPL-3.0-or-later
// Adds one invoice and saves its statement for firm 1 (the test's, with its register 10) in one edit, settled
// on receipt with history, prints "w trakcie" before the commit and waits
// there to be killed.
#include "app/registration.h"
#include "support/child_program.h"
#include "vat/statements/statement.h"
#include <cstdio>

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        const int id = arg.toInt();
        c.begin();
        c.exec(QStringLiteral("INSERT INTO RV_FAKTURY (ID_ZAPISU, ID_FIRMY, NR_DOKUMENTU, N23, V23) "
                              "VALUES (?, 1, 'F/1', 1000000, 230000)"),
               qx::db::Params(QVariantList{id}));
        qx::vat::ZestawienieDoZapisu z;
        z.Id = id;
        z.IdFirmy = 1;
        z.DataKsiegowania = QDate(2024, 3, 31);
        z.DataNaliczenia = z.DataWystawienia = z.DataOtrzymania = z.DataPlatnosci = z.DataKsiegowania;
        z.Numer = QStringLiteral("ZF/1");
        z.IdRejestru = 10;
        z.NieRozliczaj = false;
        z.Historia = true;
        z.QX_TEST_PrzedZatwierdzeniem = [] {
            std::printf("w trakcie\n");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        };
        qx::vat::ZapiszZestawienie(c, z);
        return QStringLiteral("koniec");
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A session that books every document of the warehouse sharing its
// database (firm 12, warehouse firm 3) and, before the document given as
// the argument (its position from 0), prints "w trakcie" and waits there
// to be killed. With "p" before the position it waits there for a line on
// its input instead, goes on and prints how many documents it booked.
#include "app/registration.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "exchange/trade_booking.h"
#include "exchange/verta_connection.h"
#include "support/child_program.h"

#include <QThread>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        auto dm = std::make_unique<qx::TDataM>();
        dm->AttachSessionDatabase(db);
        qx::DataM = dm.get();
        qx::AktualnaFirma.Id = 12;
        qx::exchange::TPolaczenieVerta& v = qx::exchange::Verta();
        v.PolaczenieVerta = &dm->BrowseConnection;
        qx::exchange::TKonfiguracjaImportu k;
        k.Zdarzenie[2] = 501;
        k.Kolumna[2] = 7;
        qx::exchange::TUstawieniaKsiegowania u;
        u.IdFirmy = 12;
        u.PlatnikVAT = true;
        u.OperacjeBezposrednie = true;
        qx::exchange::TKsiegowanieVerta b(dm->EditConnection.Physical(), v, k, u);
        const bool pauza = arg.startsWith('p');
        const int przed = (pauza ? arg.mid(1) : arg).toInt();
        b.PrzedDokumentem = [przed, pauza](int i) {
            if (i != przed)
                return;
            std::printf("w trakcie\n");
            std::fflush(stdout);
            if (pauza) {
                char linia[16];
                if (!std::fgets(linia, sizeof linia, stdin))
                    std::exit(3);
                return;
            }
            for (;;)
                QThread::sleep(1);
        };
        const qx::exchange::TWynikImportu w =
            b.ImportujDokumenty(3, QStringLiteral("select id from rv_v_dokumenty_handlowe where id_firmy = 3"), {}, 0, {});
        return pauza ? QStringLiteral("zaksiegowano %1").arg(w.Zaksiegowanych) : QStringLiteral("koniec");
    });
}

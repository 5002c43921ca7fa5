// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a save ("prawa": group 7 gets full access to every key, held at
// its 300th key; "blokady": January 2024 locked for every firm; "firma": a
// new firm's card with its address, kind of records, responsible person,
// settings and an inventory with shares written), prints "w trakcie" once
// part of it is written and waits inside it to be killed.
#include "app/registration.h"
#include "firms/group_rights.h"
#include "firms/period_locks.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "firms/firm_card.h"
#include "firms/firm_options.h"
#include "framework/dispatch/record_services.h"
#include <QDate>
#include "support/child_program.h"
#include <cstdio>

namespace {
[[noreturn]] void czekaj()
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
        auto& c = db->connection(qx::db::LogicalConnection::Edit);
        if (arg == "firma") {
            // The new firm's card: everything on its command, in its
            // transaction, as the add opens it.
            qx::TConnection polaczenie;
            polaczenie.Attach(db);
            qx::TCommand polecenie;
            polecenie.Connection = &polaczenie;
            c.begin();
            const int id = qx::WstawRekordZastepczy(polecenie, 3);
            c.exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, MIEJSCOWOSC) "
                                  "values (?, 'S', ?, 'Kielce')"),
                   qx::db::Params(QVariantList{id, QDate(2024, 1, 1)}));
            c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (?, 2024, 1)"),
                   qx::db::Params(QVariantList{id}));
            c.exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, NUMER, DATA) values (900, ?, '1', ?)"),
                   qx::db::Params(QVariantList{id, QDate(2024, 1, 1)}));
            c.exec(QStringLiteral("insert into RV_UDZIALY (ID, ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (900, 900, 1, 100)"));
            qx::firms::ZapiszOdpowiedzialnych(c, id, {1000001, 0, 0, 0, 0, 0});
            qx::firms::OpcjeFirmy o;
            o.EDeklaracje = {3};
            qx::firms::ZapiszOpcjeFirmy(c, id, o);
            qx::firms::ZapiszMiesiac24d(c, id, 2024, 1);
            czekaj();
        }
        if (arg == "prawa") {
            qx::firms::DrzewoUprawnien d;
            d.Wczytaj(c, 7);
            for (int k : d.Korzenie)
                d.PrzydzielPelnyDostepGalezi(k);
            int n = 0;
            qx::firms::ZapiszUprawnienia(c, d, [&] {
                if (++n == 300)
                    czekaj();
            });
        } else {
            qx::firms::SiatkaBlokad s;
            s.Wczytaj(c, true, 2024, 0);
            s.Edytuj(0, 1, qx::firms::TakTekst);
            s.Zapisz(c, [] { czekaj(); });
        }
        return QStringLiteral("koniec");
    });
}

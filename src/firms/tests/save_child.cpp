// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a save ("prawa": group 7 gets full access to every key, held at
// its 300th key; "blokady": January 2024 locked for every firm), prints
// "w trakcie" once part of it is written and waits inside it to be killed.
#include "app/registration.h"
#include "firms/group_rights.h"
#include "firms/period_locks.h"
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

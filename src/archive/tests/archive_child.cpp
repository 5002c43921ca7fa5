// SPDX-License-Identifier: GPL-3.0-or-later
// Archives the database of the profile given first, as the program does,
// into the folder of the second argument ("folder|level"), protected with a
// password; the test kills it on its way. Prints "gotowe" when it got to
// the end alive.
#include "app/registration.h"
#include "archive/maker.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "support/child_program.h"

int main(int argc, char** argv)
{
    qx::registerProgramServices();
    return qx::test::childProgram(argc, argv, [](const std::shared_ptr<qx::db::Database>& db, const QByteArray& arg) {
        const QList<QByteArray> a = arg.split('|');
        qx::TDataM dm;
        dm.AttachSessionDatabase(db);
        dm.DatabaseName = QStringLiteral("KSIEGI");
        qx::DataM = &dm;
        qx::AktualnyUzytkownik.Login = QStringLiteral("ADMIN");
        qx::archive::TParametryArchiwum p;
        p.NIP = QStringLiteral("123-456-32-18");
        p.CzescStala = QStringLiteral("kopia");
        p.Katalog = QString::fromLocal8Bit(a.value(0));
        p.Kompresja = a.value(1).toInt();
        p.Haslo = QStringLiteral("tajne");
        p.DataICzas = false;
        p.Interaktywnie = false;
        QString sciezka;
        const bool ok = qx::archive::UtworzArchiwumBazy(dm, p, sciezka);
        qx::DataM = nullptr;
        return ok ? QStringLiteral("gotowe") : QStringLiteral("błąd");
    });
}

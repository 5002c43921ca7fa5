// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the save child with its work ("prawa", "blokady") on the test's
// database, waits until the save is half way and kills it with SIGKILL. An
// SQLite database is closed while the child holds it and opened again
// afterwards. Empty when the child got half way, else what went wrong.
#include "support/test_database.h"
#include <QProcess>
#include <csignal>
#include <string>
#include <sys/types.h>

namespace qx::test {

inline std::string ZabijZapisWTrakcie(TestDatabase& baza, const QString& praca)
{
    const bool sqlite = baza.profile().engine == qx::db::Engine::SQLite;
    if (sqlite)
        baza.close();
    std::string blad;
    {
        QProcess dziecko;
        dziecko.start(QStringLiteral(QX_FIRMS_SAVE_CHILD), {baza.profileText(), praca});
        if (!dziecko.waitForStarted(10000) || !dziecko.waitForReadyRead(120000))
            blad = "dziecko nie doszło do zapisu: " + dziecko.readAllStandardError().toStdString();
        else if (dziecko.readLine().trimmed() != QByteArray("w trakcie"))
            blad = "nieoczekiwana odpowiedź dziecka";
        if (dziecko.state() != QProcess::NotRunning) {
            ::kill(pid_t(dziecko.processId()), SIGKILL);
            dziecko.waitForFinished(10000);
        }
    }
    // Uncommitted rows of the dead session are seen by nobody.
    if (sqlite)
        baza.reopen();
    return blad;
}

} // namespace qx::test

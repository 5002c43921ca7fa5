// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save killed halfway: the test starts a child program (child_program.h)
// on its database, waits until the child says "w trakcie" and kills it.
// SQLite's file is closed here while the child holds it.
#include "support/test_database.h"
#include <QProcess>
#include <QStringList>
#include <csignal>
#include <string>
#include <sys/types.h>

namespace qx::test {

// "" when the child was killed in the middle; otherwise what went wrong.
inline std::string zabijDzieckoWTrakcie(TestDatabase& baza, const QString& program, const QString& argument)
{
    const bool sqlite = baza.profile().engine == qx::db::Engine::SQLite;
    if (sqlite)
        baza.close();
    std::string blad;
    {
        QProcess dziecko;
        dziecko.start(program, {baza.profileText(), argument});
        if (!dziecko.waitForStarted(10000) || !dziecko.waitForReadyRead(120000))
            blad = "dziecko nie doszło do zapisu: " + dziecko.readAllStandardError().toStdString();
        else if (dziecko.readLine().trimmed() != QByteArray("w trakcie"))
            blad = "nieoczekiwana odpowiedź dziecka: " + dziecko.readAllStandardError().toStdString();
        if (dziecko.state() != QProcess::NotRunning) {
            ::kill(pid_t(dziecko.processId()), SIGKILL);
            dziecko.waitForFinished(10000);
        }
    }
    if (sqlite)
        baza.reopen();
    return blad;
}

} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_session.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/session/session_records.h"
#include <QCoreApplication>
#include <QSysInfo>
#include <QThread>

namespace qx {

OwnSession FindOwnSession(TDataM& dm, int attempts, int pauseMs)
{
    OwnSession own;
    qx::db::Database* database = dm.SessionDatabase();
    if (database && database->engine() == qx::db::Engine::SQLite) {
        own.hostProcess = QString::number(QCoreApplication::applicationPid());
        own.hostName = QSysInfo::machineHostName();
        return own;
    }

    dm.EC.Parameters.clear();
    dm.EC.CommandText = QStringLiteral(
        "select pid, coalesce(host(client_addr), ''), coalesce(application_name, '') "
        "from pg_stat_activity where pid = pg_backend_pid()");
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Tex q(dm.EC);
        if (!q.Eof() && q.Field(2).AsString().startsWith(ProgramTitle)) {
            own.hostProcess = q.Field(0).AsString().trimmed();
            own.hostName = q.Field(1).AsString().trimmed();
            if (own.hostName.isEmpty())   // a local socket: this machine
                own.hostName = QSysInfo::machineHostName();
            return own;
        }
        QCoreApplication::processEvents();
        QThread::msleep(pauseMs);
    }
    return own;
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
// Restoring an archive: a service for tests and administrators, no command.
#include "archive/container.h"
#include "archive/maker.h"
#include "process.h"
#include "platform/db/database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace qx::archive {

void OdtworzArchiwum(const QString& sciezka, const QString& haslo, const qx::db::ConnectionProfile& cel,
                     const QString& hasloSerwera)
{
    QTemporaryDir tmp;
    if (!tmp.isValid())
        throw BladArchiwizatora(QStringLiteral("Nie można utworzyć folderu tymczasowego."));
    TBledyArchiwizatora bledy;
    const QString dane = tmp.filePath(QStringLiteral("dane"));
    const TNaglowekArchiwum n = CzytajArchiwum(sciezka, haslo, dane, bledy);
    if (n.Silnik == QLatin1String("sqlite")) {
        if (cel.engine != qx::db::Engine::SQLite)
            throw BladArchiwizatora(QStringLiteral("Archiwum bazy SQLite odtwarza się do pliku bazy SQLite."));
        if (QFileInfo::exists(cel.sqlitePath) || !QFile::rename(dane, cel.sqlitePath))
            throw BladArchiwizatora(QStringLiteral("Nie można utworzyć pliku bazy ") + cel.sqlitePath);
        return;
    }
    if (cel.engine != qx::db::Engine::PostgreSQL)
        throw BladArchiwizatora(QStringLiteral("Archiwum bazy PostgreSQL odtwarza się do bazy PostgreSQL."));
    // A new database on the server: made from its maintenance database.
    {
        qx::db::ConnectionProfile serwer = cel;
        serwer.database = QStringLiteral("postgres");
        qx::db::OpenOptions o;
        o.password = hasloSerwera;
        auto db = qx::db::Database::open(serwer, o);
        QString nazwa = cel.database;
        nazwa.replace(u'"', QStringLiteral("\"\""));
        db->connection(qx::db::LogicalConnection::Edit)
            .exec(QStringLiteral("CREATE DATABASE \"") + nazwa + QStringLiteral("\" TEMPLATE template0"));
        db->close();
    }
    OdtworzPostgres(ProgramPgDump(), cel, hasloSerwera, dane, bledy);
}

} // namespace qx::archive

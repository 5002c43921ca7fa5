// SPDX-License-Identifier: GPL-3.0-or-later
// Connection strings and the questions about servers and databases.
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/data/query.h"
#include "core/data/scoped.h"
#include "core/session/session_records.h"
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace qx {

namespace {

using qx::db::Engine;

// "host" or "host:port" into the profile.
void ustawSerwer(qx::db::ConnectionProfile& profile, const QString& server)
{
    const qsizetype colon = server.lastIndexOf(u':');
    bool isPort = false;
    const int port = colon > 0 ? server.mid(colon + 1).toInt(&isPort) : 0;
    if (isPort) {
        profile.host = server.left(colon);
        profile.port = port;
    } else {
        profile.host = server;
    }
}

} // namespace

void TDataM::BuildConnectionString(const QString& server, const QString& database, QString& out,
                                   bool useSetB, int type) const
{
    const QString& user = useSetB ? CredentialUserB : CredentialUserA;
    switch (type) {
    case 1:
    case 2:
    case 3: {
        qx::db::ConnectionProfile profile;
        profile.engine = SessionDatabase() ? SessionDatabase()->engine() : DefaultEngine;
        if (profile.engine == Engine::SQLite) {
            profile.sqlitePath = server.isEmpty() ? database : QDir(server).filePath(database);
        } else {
            ustawSerwer(profile, server);
            profile.database = database;
            profile.user = user;
        }
        out = profile.toString();
        break;
    }
    case 4:
        // The sibling programs' command line; the password is not written here.
        out = server + u',' + database + QStringLiteral(";uid=") + user + QStringLiteral(";APP=")
            + ProgramTitle;
        break;
    default:
        break;
    }
}

void TDataM::ListSqlServers(QStringList& list)
{
    if (!list.isEmpty())
        return;
    TWaitCursor wait;
    try {
        Tex q(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_ListaMSSQLServer")) + u' ', -1);
        while (!q.Eof()) {
            list.append(q.FieldByName(QStringLiteral("Nazwa")).AsString());
            q.Next();
        }
    } catch (...) {
        // what was added so far stays
    }
}

void TDataM::ListDatabases(QStringList& list, int, TConnection& connection)
{
    if (!list.isEmpty())
        return;
    TWaitCursor wait;
    try {
        qx::db::Database* db = connection.Database();
        if (!db)
            return;
        if (db->engine() == Engine::PostgreSQL) {
            Tex q(connection,
                  QStringLiteral("select datname as dbNazwa from pg_database "
                                 "where not datistemplate order by datname"),
                  -1);
            while (!q.Eof()) {
                list.append(q.FieldByName(QStringLiteral("dbNazwa")).AsString());
                q.Next();
            }
            return;
        }
        // An embedded database is a file: its siblings of the same kind.
        const QFileInfo current(db->profile().sqlitePath);
        const QString pattern = current.suffix().isEmpty()
                                    ? QStringLiteral("*")
                                    : QStringLiteral("*.") + current.suffix();
        const QStringList files = current.absoluteDir().entryList({pattern}, QDir::Files, QDir::Name);
        for (const QString& file : files)
            list.append(file);
    } catch (...) {
        // a failure leaves the list as far as it was filled
    }
}

bool TDataM::ObjectExists(TConnection& connection, const QString& database,
                          const QString& objectName)
{
    qx::db::Connection& physical = connection.Physical();
    qx::db::Params params;
    QString sql;
    if (physical.engine() == Engine::PostgreSQL) {
        const QString catalog = database.isEmpty() ? physical.database().profile().database : database;
        sql = QStringLiteral("select 1 from information_schema.tables "
                             "where table_catalog = :db and lower(table_name) = lower(:name)");
        params.named = {{QStringLiteral("db"), catalog}, {QStringLiteral("name"), objectName}};
    } else {
        // One database per file: another database's objects are not here.
        const QFileInfo file(physical.database().profile().sqlitePath);
        if (!database.isEmpty() && database.compare(QLatin1String("main"), Qt::CaseInsensitive) != 0
            && database != file.fileName() && database != file.completeBaseName())
            return false;
        sql = QStringLiteral("select 1 from sqlite_master "
                             "where type in ('table', 'view') and lower(name) = lower(:name)");
        params.named = {{QStringLiteral("name"), objectName}};
    }
    return !connection.Execute(sql, params).eof();
}

bool TDataM::DatabaseRegistered(TConnection& connection, const QString& database)
{
    try {
        if (!connection.Connected())
            connection.Open();
        qx::db::Connection& physical = connection.Physical();
        if (physical.engine() == Engine::PostgreSQL)
            return !connection
                        .Execute(QStringLiteral("select datname from pg_database where datname = :name"),
                                 qx::db::Params(QVariantMap{{QStringLiteral("name"), database}}))
                        .eof();
        const QFileInfo current(physical.database().profile().sqlitePath);
        const QFileInfo candidate(current.absoluteDir().filePath(database));
        return !database.isEmpty() && candidate.isFile();
    } catch (...) {
        return false;
    }
}

QString TDataM::PlatformaSerweraSQL()
{
    qx::db::Database* db = SessionDatabase();
    if (db && db->engine() == Engine::PostgreSQL) {
        Tex q(QStringLiteral("select version()"), -1);
        return q.Eof() ? QString() : q.Field(0).AsString();
    }
    return QSysInfo::prettyProductName();
}

} // namespace qx

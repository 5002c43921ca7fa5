// SPDX-License-Identifier: GPL-3.0-or-later
// The three main connections of the session and the program's own server session.
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/errors/exception.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "core/errors/sql_error_translation.h"
#include "own_session.h"
#include "platform/db/error.h"
#include <QDir>
#include <QFileInfo>

namespace qx {

namespace {

using qx::db::DbError;
using qx::db::ErrorKind;

constexpr int kConnectedTimeout = 30;
constexpr int kOwnSessionAttempts = 100;
constexpr int kOwnSessionPauseMs = 100;

QString installHint()
{
    return QStringLiteral("W celu zainstalowania nowej bazy danych uruchom \"Administratora programu ")
           + NazwaProgramu + QStringLiteral("\".");
}

QString serverNotFound()
{
    return QStringLiteral("Brak połączenia z serwerem. Sprawdź czy nazwa serwera jest poprawnie wpisana.\r\n")
           + installHint();
}

QString databaseMissing()
{
    return QStringLiteral("Podana baza nie istnieje na tym serwerze. Sprawdź czy nazwa serwera i bazy danych są "
                          "poprawnie wpisane.\r\n")
           + installHint();
}

QString noConnection()
{
    return QStringLiteral("Brak połączenia z serwerem. Sprawdź czy nazwa serwera i bazy danych są poprawnie "
                          "wpisane.\r\n")
           + installHint();
}

// The server could not be reached at all (not: it refused the login).
bool unreachable(const DbError& e)
{
    if (e.kind() != ErrorKind::ConnectionFailed)
        return false;
    const QString& text = e.message();
    return !text.contains(QLatin1String("authentication"), Qt::CaseInsensitive)
           && !text.contains(QLatin1String("password"), Qt::CaseInsensitive)
           && !text.contains(QLatin1String("role"), Qt::CaseInsensitive)
           && !text.contains(QLatin1String("permission"), Qt::CaseInsensitive);
}

// The failure table: the message for what was raised.
QString failureMessage(const QString& text)
{
    if (text.contains(QLatin1String("Specified SQL server not found")))
        return serverNotFound();
    if (text.contains(QLatin1String("Cannot open database")))
        return databaseMissing();
    // The engines' own texts in Polish, the original kept below.
    return PrzetlumaczBladPolaczenia(text);
}

struct ServerNotFound {};

void openConnections(TDataM& dm, int attempts, int pauseMs)
{
    dm.Pinger.stop();
    dm.EditConnection.Close();
    dm.BrowseConnection.Close();
    dm.MaxValuesConnection.Close();
    dm.RulenConnection.Close();

    const QString& text = dm.ConnectionStrings[1];
    const auto profile = qx::db::ConnectionProfile::parse(text);
    // An embedded database's "server" is its folder.
    if (profile.engine == qx::db::Engine::SQLite && !QFileInfo(profile.sqlitePath).absoluteDir().exists())
        throw ServerNotFound();
    dm.BrowseConnection.ConnectionString = text;
    dm.BrowseConnection.Open();
    dm.EditConnection.ConnectionString = text;
    dm.MaxValuesConnection.ConnectionString = text;
    dm.BrowseConnection.Execute(QStringLiteral("select 1"));

    // SQLite has one writer: the editing and identifier connections are
    // logical connections of the reading one's database, never their own.
    dm.AttachSessionDatabase(dm.BrowseConnection.SharedDatabase());

    const OwnSession own = FindOwnSession(dm, attempts, pauseMs);
    AktualnePolaczenie.NazwaSerwera = dm.SessionDatabase()->profile().serverName();
    AktualnePolaczenie.ProcesHosta = own.hostProcess;
    AktualnePolaczenie.NazwaHosta = own.hostName;

    dm.Pinger.start();
    dm.BrowseConnection.Execute(QStringLiteral("select 1"));
    dm.MaxValuesConnection.Execute(QStringLiteral("select 1"));
    dm.EditConnection.Execute(QStringLiteral("select 1"));
}

} // namespace

namespace detail {

bool ConnectToServer(TDataM& dm, int attempts, int pauseMs)
{
    dm.EditCommand.CommandTimeout = kConnectedTimeout;
    dm.EC.CommandTimeout = kConnectedTimeout;
    dm.EditConnection.CommandTimeout = kConnectedTimeout;
    dm.DRes.CommandTimeout = kConnectedTimeout;
    TWaitCursor hourglass;

    QString message;
    try {
        openConnections(dm, attempts, pauseMs);
    } catch (const ServerNotFound&) {
        message = serverNotFound();
    } catch (const DbError& e) {
        if (e.kind() == ErrorKind::FileMissing)
            message = databaseMissing();
        else if (unreachable(e) && !e.message().contains(QLatin1String("Cannot open database")))
            message = serverNotFound();
        else
            message = failureMessage(e.message());
    } catch (const Exception& e) {
        message = failureMessage(e.message());
    } catch (...) {
        message = noConnection();
    }
    if (!message.isEmpty()) {
        // Half-open connections would let the program run on a session that
        // never started.
        dm.Pinger.stop();
        dm.BrowseConnection.Close();
        dm.EditConnection.Close();
        dm.MaxValuesConnection.Close();
        PokazKomunikat(message, QStringLiteral("Uwaga"), MB_ICONWARNING);
        return false;
    }

    try {
        dm.DeveloperLog(QString());
    } catch (...) {
        // the in-house log is a convenience; the session is open
    }
    return true;
}

} // namespace detail

bool ConnectToServer(TDataM& dm)
{
    return detail::ConnectToServer(dm, kOwnSessionAttempts, kOwnSessionPauseMs);
}

} // namespace qx

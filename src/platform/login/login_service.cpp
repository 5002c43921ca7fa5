// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/login/login_service.h"
#include "core/errors/exception.h"
#include "platform/db/error.h"
#include "schema/schema.h"
#include <QFileInfo>
#include <QStringList>

namespace qx {

using qx::db::ConnectionProfile;
using qx::db::Engine;
using qx::db::LogicalConnection;
using Status = LoginResult::Status;

namespace {

QString field(QString text)
{
    return text.replace(u',', QChar(0x201A));
}

// Asks until the prompt gives acceptable credentials or gives up.
std::optional<AdministratorCredentials> askAdministrator(AdministratorPrompt& prompt)
{
    QString reason;
    for (;;) {
        std::optional<AdministratorCredentials> credentials = prompt.askAdministrator(reason);
        if (!credentials)
            return std::nullopt;
        reason = CheckAdministratorCredentials(*credentials);
        if (reason.isEmpty())
            return credentials;
    }
}

LoginResult refused(const QString& message)
{
    LoginResult result;
    result.status = Status::Refused;
    result.message = message;
    return result;
}

LoginResult loggedIn(const QString& loginName, const ConnectionProfile& profile)
{
    LoginResult result;
    result.status = Status::LoggedIn;
    result.loginName = loginName;
    result.connectionString = profile.toString();
    result.answer = LoginAnswer(loginName, profile);
    return result;
}

} // namespace

QString LoginAnswer(const QString& loginName, const ConnectionProfile& profile)
{
    QStringList fields(9);
    fields[0] = loginName;
    fields[7] = field(profile.serverName());
    fields[8] = field(profile.databaseName());
    return fields.join(u',');
}

LoginResult LogIn(const DatabaseChoice& choice, const QString& loginName, const QString& password,
                  AdministratorPrompt& prompt)
{
    const ConnectionProfile& profile = choice.profile;
    qx::db::OpenOptions options;
    options.password = choice.serverPassword;

    std::optional<AdministratorCredentials> administrator;
    if (profile.engine == Engine::SQLite && !profile.sqlitePath.isEmpty()
        && !QFileInfo::exists(profile.sqlitePath)) {
        administrator = askAdministrator(prompt);
        if (!administrator)
            return LoginResult{Status::FirstStartAbandoned, {}, {}, {}, {}};
        options.createIfMissing = true;
    }

    try {
        std::unique_ptr<qx::db::Database> database = qx::schema::openDatabase(profile, options);
        qx::db::Connection& connection = database->connection(LogicalConnection::Edit);
        if (NeedsFirstStart(connection)) {
            if (!administrator)
                administrator = askAdministrator(prompt);
            if (!administrator)
                return LoginResult{Status::FirstStartAbandoned, {}, {}, {}, {}};
            CreateAdministrator(connection, *administrator);
            return loggedIn(administrator->login.trimmed(), profile);
        }
        const LoginCheck check = CheckLogin(connection, loginName, password);
        if (!check.accepted)
            return refused(check.message);
        return loggedIn(loginName, profile);
    } catch (const qx::db::DbError& e) {
        return refused(e.message());
    } catch (const Exception& e) {
        return refused(e.message());
    }
}

} // namespace qx

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/login_service.h"
#include "core/errors/exception.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "core/errors/sql_error_translation.h"
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <climits>
#include <variant>
#include <sys/stat.h>
#include <unistd.h>

namespace qx {

TUslugiLogowania UslugiLogowania;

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
std::optional<AdministratorCredentials> askAdministrator(AdministratorPrompt& prompt, const QString& loginName)
{
    QString reason;
    prompt.setProposedLogin(loginName.trimmed());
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

// No write bit at all counts as read-only even for a user whom the system
// would let write anyway (root): the file or folder was made read-only on
// purpose, and writing into it is not what its owner wants.
bool tylkoDoOdczytu(const QByteArray& sciezka, const struct stat& st)
{
    return ::access(sciezka.constData(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The connection's failure says the server has no database of that name.
bool brakBazyNaSerwerze(const qx::db::DbError& e)
{
    return e.message().contains(QStringLiteral("does not exist"))
           && e.message().contains(QStringLiteral("database \""));
}

enum class NowaBaza { Utworzona, Porzucona };

// A database missing on the server: made on the server's maintenance
// database when the server's user may make databases and the user agrees;
// a refusal in Polish otherwise. Nothing of the program's is in it yet: the
// schema steps make it as for a new database.
std::variant<NowaBaza, LoginResult> utworzBazeNaSerwerze(const ConnectionProfile& profile,
                                                         const qx::db::OpenOptions& options,
                                                         AdministratorPrompt& prompt)
{
    ConnectionProfile serwis = profile;
    serwis.database = QStringLiteral("postgres");
    std::unique_ptr<qx::db::Database> serwer = qx::db::Database::open(serwis, options);
    qx::db::Connection& c = serwer->connection(LogicalConnection::Edit);
    const bool moze = c.exec(QStringLiteral("SELECT rolcreatedb OR rolsuper FROM pg_roles WHERE rolname = current_user"))
                          .value(0)
                          .toBool();
    if (!moze)
        return refused(QStringLiteral("Baza danych %1 nie istnieje na serwerze %2, a użytkownik serwera %3 nie ma "
                                      "prawa tworzenia baz danych. Administrator serwera PostgreSQL musi utworzyć "
                                      "tę bazę (CREATE DATABASE %1 OWNER %3 ENCODING 'UTF8') albo nadać temu "
                                      "użytkownikowi prawo tworzenia baz (ALTER ROLE %3 CREATEDB).")
                           .arg(profile.database, profile.serverName(), profile.user));
    if (!prompt.confirmNewDatabase(QStringLiteral("Baza danych %1 nie istnieje na serwerze %2. Czy utworzyć ją "
                                                  "teraz jako nową bazę danych programu?")
                                       .arg(profile.database, profile.serverName())))
        return NowaBaza::Porzucona;
    // A name can't be a parameter of CREATE DATABASE: the server quotes it.
    const QString nazwa = c.exec(QStringLiteral("SELECT quote_ident(?)"), qx::db::Params(QVariantList{profile.database}))
                              .value(0)
                              .toString();
    c.exec(QStringLiteral("CREATE DATABASE ") + nazwa + QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8'"));
    return NowaBaza::Utworzona;
}

} // namespace

SqliteFileCheck CheckSqliteFile(const QString& path)
{
    SqliteFileCheck c;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QByteArray folderNative = QFile::encodeName(folder);
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    struct stat st {};
    if (::stat(folderNative.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        c.reason = QStringLiteral("Folder %1 nie istnieje. Wybierz istniejący folder albo najpierw go utwórz.")
                       .arg(QDir::toNativeSeparators(folder));
        return c;
    }
    // The engine keeps its working files (-wal, -shm) beside the database.
    if (tylkoDoOdczytu(folderNative, st) || ::access(folderNative.constData(), X_OK) != 0) {
        c.reason = QStringLiteral("Nie można użyć bazy danych w folderze %1: folder tylko do odczytu. "
                                  "Wybierz folder, w którym możesz zapisywać.")
                       .arg(QDir::toNativeSeparators(folder));
        return c;
    }
    if (::stat(native.constData(), &st) != 0) {
        const long nameMax = ::pathconf(folderNative.constData(), _PC_NAME_MAX);
        const qsizetype nameLength = QFile::encodeName(info.fileName()).size();
        if (info.fileName().isEmpty() || (nameMax > 0 && nameLength > nameMax)
            || native.size() + 5 >= PATH_MAX) {   // room for "-wal"
            c.reason = QStringLiteral("Nazwa pliku bazy danych jest za długa. Wybierz krótszą nazwę "
                                      "(najwyżej %1 znaków).")
                           .arg(nameMax > 0 ? nameMax : 255);
            return c;
        }
        c.isNew = true;
        return c;
    }
    if (!S_ISREG(st.st_mode)) {
        c.reason = QStringLiteral("%1 nie jest plikiem bazy danych.").arg(QDir::toNativeSeparators(path));
        return c;
    }
    if (::access(native.constData(), R_OK) != 0) {
        c.reason = QStringLiteral("Brak dostępu do pliku bazy danych %1. Zmień prawa dostępu do pliku.")
                       .arg(QDir::toNativeSeparators(path));
        return c;
    }
    if (tylkoDoOdczytu(native, st)) {
        c.reason = QStringLiteral("Plik bazy danych %1 jest tylko do odczytu. Program zapisuje w nim każdą zmianę: "
                                  "zmień prawa dostępu do pliku albo wybierz inny plik.")
                       .arg(QDir::toNativeSeparators(path));
        return c;
    }
    // An empty file is a database still to be made.
    c.isNew = st.st_size == 0;
    return c;
}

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
    if (!UslugiLogowania.OtworzBaze.dostepny())
        return refused(NiedostepnaFunkcja);
    const ConnectionProfile& profile = choice.profile;
    qx::db::OpenOptions options;
    options.password = choice.serverPassword;

    // A file that cannot be used is refused before anything is asked or
    // made; a new one (missing or empty) is made only once the
    // administrator is given.
    std::optional<AdministratorCredentials> administrator;
    if (profile.engine == Engine::SQLite && !profile.sqlitePath.isEmpty()) {
        const SqliteFileCheck check = CheckSqliteFile(profile.sqlitePath);
        if (!check.reason.isEmpty())
            return refused(check.reason);
        if (check.isNew) {
            administrator = askAdministrator(prompt, loginName);
            if (!administrator)
                return LoginResult{Status::FirstStartAbandoned, {}, {}, {}, {}};
            options.createIfMissing = true;
        }
    }

    try {
        std::unique_ptr<qx::db::Database> database;
        try {
            database = UslugiLogowania.OtworzBaze.wywolaj(profile, options);
        } catch (const qx::db::DbError& e) {
            if (profile.engine != Engine::PostgreSQL || !brakBazyNaSerwerze(e))
                throw;
            const auto nowa = utworzBazeNaSerwerze(profile, options, prompt);
            if (const auto* odmowa = std::get_if<LoginResult>(&nowa))
                return *odmowa;
            if (std::get<NowaBaza>(nowa) == NowaBaza::Porzucona)
                return LoginResult{Status::FirstStartAbandoned, {}, {}, {}, {}};
            database = UslugiLogowania.OtworzBaze.wywolaj(profile, options);
        }
        qx::db::Connection& connection = database->connection(LogicalConnection::Edit);
        if (NeedsFirstStart(connection)) {
            if (!administrator)
                administrator = askAdministrator(prompt, loginName);
            if (!administrator)
                return LoginResult{Status::FirstStartAbandoned, {}, {}, {}, {}};
            CreateAdministrator(connection, *administrator);
            return loggedIn(administrator->login.trimmed(), profile);
        }
        // Names are kept trimmed (the administrator's dialog trims them too).
        const QString name = loginName.trimmed();
        const LoginCheck check = CheckLogin(connection, name, password);
        if (!check.accepted)
            return refused(check.message);
        return loggedIn(name, profile);
    } catch (const qx::db::DbError& e) {
        return refused(PrzetlumaczBladPolaczenia(e.message()));
    } catch (const Exception& e) {
        return refused(PrzetlumaczBladPolaczenia(e.message()));
    }
}

} // namespace qx

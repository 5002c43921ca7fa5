// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/messages/hooks.h"
#include "platform/db/database.h"
#include "platform/db/profile.h"
#include "core/login/user_accounts.h"
#include <QString>
#include <memory>
#include <optional>

// The login itself, without a window: open the chosen database (creating or
// upgrading it from the migrations), make the administrator at its first
// start, check the user's password, and give back what the session start
// expects. The dialog is a thin form over LogIn.
namespace qx {

struct DatabaseChoice {
    qx::db::ConnectionProfile profile;   // SQLite file or PostgreSQL server and database
    QString serverPassword;              // PostgreSQL; in memory only
};

// Asked at the first start of a database without users.
class AdministratorPrompt {
public:
    virtual ~AdministratorPrompt() = default;
    // The administrator's login and his password twice; nullopt when the
    // user gives up. Accepted only when CheckAdministratorCredentials has
    // no reason against them; otherwise asked again with the reason.
    virtual std::optional<AdministratorCredentials> askAdministrator(const QString& reason) = 0;
    // Whether to make a PostgreSQL database that is not on the server yet
    // (the question in Polish); no by default.
    virtual bool confirmNewDatabase(const QString& question) { return false; }
    // The (trimmed) name typed at the login, offered as the administrator's.
    virtual void setProposedLogin(const QString& login) { proposedLogin_ = login; }
    const QString& proposedLogin() const { return proposedLogin_; }

private:
    QString proposedLogin_;
};

// Whether an SQLite file can serve as the database, before anything is
// asked or made: the folder must exist and be writable (the engine keeps
// its working files beside the database), a new name must fit the file
// system, an existing file must be readable and writable. A missing or
// empty (0-byte) file is a new database.
struct SqliteFileCheck {
    QString reason;     // Polish; empty when the file can be used
    bool isNew = false;
};
SqliteFileCheck CheckSqliteFile(const QString& path);

struct LoginResult {
    enum class Status {
        LoggedIn,
        Refused,               // message says why; the dialog stays open
        FirstStartAbandoned,   // the administrator was not given; nothing created
    };
    Status status = Status::Refused;
    QString message;
    QString loginName;
    QString connectionString;   // the profile text, never a password
    QString answer;             // "login,,,,,,,server,database"
};

// The comma-separated answer: field 1 the login name, field 8 the server,
// field 9 the database. Commas inside the server and database names are
// shown as U+201A so that they cannot shift the fields.
QString LoginAnswer(const QString& loginName, const qx::db::ConnectionProfile& profile);

// The whole login against the chosen database. A missing SQLite file is a
// new database: the administrator is asked first and the file is made only
// when he is given. A PostgreSQL database missing on its server is made
// when the server's user may make databases and the prompt confirms it (it
// is then a new database); otherwise the refusal says what the server's
// administrator must do. A database without users asks for the administrator
// too, who is then the one logged in. Database errors come back as Refused
// with the layer's Polish message. The database is closed again before it
// returns (the session start opens its own connections).
// What the login needs of the schema, which registers above it.
struct TUslugiLogowania {
    // Opens the chosen database and brings its schema up to date
    // (qx::schema::openDatabase); throws DbError as that does.
    THak<std::unique_ptr<qx::db::Database>(const qx::db::ConnectionProfile& profile,
                                           const qx::db::OpenOptions& options)>
        OtworzBaze{"UslugiLogowania.OtworzBaze", "schema"};
};
extern TUslugiLogowania UslugiLogowania;

LoginResult LogIn(const DatabaseChoice& choice, const QString& loginName, const QString& password,
                  AdministratorPrompt& prompt);

} // namespace qx

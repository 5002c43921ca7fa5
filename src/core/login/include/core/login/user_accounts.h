// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include "core/login/password_hash.h"
#include <QString>

// The program's users as the login sees them: checking a login name and
// password against RV_UZYTKOWNIK, storing a password, and making the first
// administrator of a database that has no user yet.
namespace qx {

inline constexpr int FirstAdministratorId = 1000001;
inline constexpr int AdministratorsGroup = 1;
inline constexpr int LoginNameMaxLength = 30;

// The one refusal for an unknown user and for a wrong password alike.
extern const QString LoginRefusedMessage;

struct LoginCheck {
    bool accepted = false;
    int userId = 0;
    QString message;   // LoginRefusedMessage when refused
};

// The row is found by its name as a bound parameter. An unknown name costs
// the same key derivation as a wrong password, so neither the answer nor its
// time tells the two apart. Database errors reach the caller.
LoginCheck CheckLogin(qx::db::Connection& connection, const QString& loginName,
                      const QString& password);

// The stored hash of the user (incomplete when the row has none or is absent).
StoredPassword ReadStoredPassword(qx::db::Connection& connection, int userId);
// Replaces the user's hash with one of the new password (a new salt).
void StorePassword(qx::db::Connection& connection, int userId, const QString& password);

// No user in the database yet: its first start makes the administrator.
bool NeedsFirstStart(qx::db::Connection& connection);

struct AdministratorCredentials {
    QString login;
    QString password;
    QString repeated;
};

// Empty when the credentials can be used, otherwise the Polish reason.
QString CheckAdministratorCredentials(const AdministratorCredentials& credentials);

// In one transaction: the administrator as user 1000001 with only the hash of
// his password, in group 1. Throws qx::Exception with the reason for
// credentials CheckAdministratorCredentials refuses and when the database
// already has a user; database errors reach the caller.
void CreateAdministrator(qx::db::Connection& connection, const AdministratorCredentials& credentials);

} // namespace qx

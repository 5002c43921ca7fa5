// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/login/user_accounts.h"
#include "core/errors/exception.h"

namespace qx {

using qx::db::Connection;
using qx::db::Params;

const QString LoginRefusedMessage = QStringLiteral("Nieprawidłowo wprowadzona nazwa użytkownika lub hasło");

namespace {

StoredPassword fromRow(const qx::db::Result& row)
{
    StoredPassword stored;
    if (row.eof())
        return stored;
    stored.hash = row.value(QStringLiteral("HASLO_HASH")).toString().toLatin1();
    stored.salt = row.value(QStringLiteral("HASLO_SOL")).toString().toLatin1();
    stored.iterations = row.value(QStringLiteral("HASLO_ITERACJE")).toInt();
    return stored;
}

} // namespace

LoginCheck CheckLogin(Connection& connection, const QString& loginName, const QString& password)
{
    qx::db::Result row = connection.exec(
        QStringLiteral("SELECT ID, HASLO_HASH, HASLO_SOL, HASLO_ITERACJE FROM RV_UZYTKOWNIK WHERE NAZWA = :nazwa"),
        Params(QVariantMap{{QStringLiteral("nazwa"), loginName}}));
    LoginCheck check;
    // An unknown name is checked against no stored value: the same one
    // derivation as a real check, and refused.
    const bool known = !row.eof();
    const int userId = known ? row.value(QStringLiteral("ID")).toInt() : 0;
    const StoredPassword stored = fromRow(row);
    if (!IsCorrectPWD(password, stored, userId) || !known) {
        check.message = LoginRefusedMessage;
        return check;
    }
    check.accepted = true;
    check.userId = userId;
    return check;
}

StoredPassword ReadStoredPassword(Connection& connection, int userId)
{
    qx::db::Result row = connection.exec(
        QStringLiteral("SELECT HASLO_HASH, HASLO_SOL, HASLO_ITERACJE FROM RV_UZYTKOWNIK WHERE ID = :id"),
        Params(QVariantMap{{QStringLiteral("id"), userId}}));
    return fromRow(row);
}

void StorePassword(Connection& connection, int userId, const QString& password)
{
    const StoredPassword stored = EncodePWD(password, userId);
    connection.exec(QStringLiteral("UPDATE RV_UZYTKOWNIK SET HASLO_HASH = :hash, HASLO_SOL = :sol, "
                                   "HASLO_ITERACJE = :iter WHERE ID = :id"),
                    Params(QVariantMap{{QStringLiteral("hash"), QString::fromLatin1(stored.hash)},
                                       {QStringLiteral("sol"), QString::fromLatin1(stored.salt)},
                                       {QStringLiteral("iter"), stored.iterations},
                                       {QStringLiteral("id"), userId}}));
}

bool NeedsFirstStart(Connection& connection)
{
    qx::db::Result row = connection.exec(QStringLiteral("SELECT COUNT(*) FROM RV_UZYTKOWNIK"));
    return !row.eof() && row.value(0).toInt() == 0;
}

QString CheckAdministratorCredentials(const AdministratorCredentials& credentials)
{
    const QString login = credentials.login.trimmed();
    if (login.isEmpty())
        return QStringLiteral("Podaj nazwę nowego użytkownika");
    if (login.size() > LoginNameMaxLength)
        return QStringLiteral("Nazwa użytkownika może mieć najwyżej %1 znaków").arg(LoginNameMaxLength);
    // The login hands the name over in a comma-separated answer.
    if (login.contains(u','))
        return QStringLiteral("Nazwa użytkownika nie może zawierać przecinka");
    if (credentials.password.isEmpty())
        return QStringLiteral("Podaj hasło administratora");
    if (credentials.password != credentials.repeated)
        return QStringLiteral("Wprowadzone hasła nie są identyczne");
    return {};
}

void CreateAdministrator(Connection& connection, const AdministratorCredentials& credentials)
{
    const QString reason = CheckAdministratorCredentials(credentials);
    if (!reason.isEmpty())
        throw Exception(reason);

    qx::db::Transaction transaction(connection);
    if (!NeedsFirstStart(connection))
        throw Exception(QStringLiteral("Administrator tej bazy danych został już utworzony."));
    connection.exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA, AKTYWNY, HOSTPROCESS) "
                                   "VALUES (:id, :nazwa, 1, '0')"),
                    Params(QVariantMap{{QStringLiteral("id"), FirstAdministratorId},
                                       {QStringLiteral("nazwa"), credentials.login.trimmed()}}));
    StorePassword(connection, FirstAdministratorId, credentials.password);
    connection.exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (:grupa, :id)"),
                    Params(QVariantMap{{QStringLiteral("grupa"), AdministratorsGroup},
                                       {QStringLiteral("id"), FirstAdministratorId}}));
    transaction.commit();
}

} // namespace qx

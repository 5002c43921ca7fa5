// SPDX-License-Identifier: GPL-3.0-or-later
// Users in RV_UZYTKOWNIK: the login check, stored passwords, the first administrator.
#include "core/errors/exception.h"
#include "login_test_support.h"
#include "core/login/user_accounts.h"
#include "support/test_database.h"

namespace {

using qx::db::Params;

class UserAccounts : public qx::test::DatabaseTest {
protected:
    int addUser(const QString& name, const QString& password)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (NAZWA) VALUES (:n)"),
                    Params(QVariantMap{{QStringLiteral("n"), name}}));
        const int id = edit().exec(QStringLiteral("SELECT ID FROM RV_UZYTKOWNIK WHERE NAZWA = :n"),
                                   Params(QVariantMap{{QStringLiteral("n"), name}}))
                           .value(0)
                           .toInt();
        qx::StorePassword(edit(), id, password);
        return id;
    }
    QVariant column(int id, const char* name)
    {
        return edit()
            .exec(QStringLiteral("SELECT %1 FROM RV_UZYTKOWNIK WHERE ID = :id").arg(QLatin1String(name)),
                  Params(QVariantMap{{QStringLiteral("id"), id}}))
            .value(0);
    }
};

struct LoginCase {
    const char* name;
    const char* login;
    const char* password;
    bool accepted;
};

// Every case costs one key derivation of the full count, so neither the
// answer nor its time tells an unknown name, a row without a usable hash and
// a wrong password apart.
TEST_P(UserAccounts, LoginChecksEachCaseAndRefusesUnknownAndWrongAlike)
{
    const int jan = addUser(QStringLiteral("jan"), QStringLiteral("Jan!2024"));
    const int oconnor = addUser(QStringLiteral("o'connor"), QStringLiteral("x' OR '1'='1"));
    edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (NAZWA) VALUES ('bezhasla')"));
    edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (NAZWA, HASLO_HASH, HASLO_SOL, HASLO_ITERACJE) "
                               "VALUES ('pusty', '', '', 0)"));
    const int broken = addUser(QStringLiteral("zepsuty"), QStringLiteral("x"));
    edit().exec(QStringLiteral("UPDATE RV_UZYTKOWNIK SET HASLO_HASH = '%%%%' WHERE ID = :id"),
                Params(QVariantMap{{QStringLiteral("id"), broken}}));

    const LoginCase cases[] = {
        {"right", "jan", "Jan!2024", true},
        {"wrong password", "jan", "jan!2024", false},
        {"empty password", "jan", "", false},
        {"unknown user", "janek", "Jan!2024", false},
        {"apostrophe in the name", "o'connor", "x' OR '1'='1", true},
        {"injection in the name", "x' OR '1'='1", "", false},
        {"user without a hash", "bezhasla", "", false},
        {"user with an empty hash", "pusty", "", false},
        {"malformed hash", "zepsuty", "x", false},
        {"trailing blank", "jan ", "Jan!2024", false},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        const qx::PasswordDerivationTally before = qx::PasswordDerivations();
        const qx::LoginCheck check =
            qx::CheckLogin(edit(), QString::fromUtf8(c.login), QString::fromUtf8(c.password));
        const qx::PasswordDerivationTally after = qx::PasswordDerivations();
        EXPECT_EQ(after.count - before.count, 1u);
        EXPECT_EQ(after.iterations - before.iterations, quint64(qx::PasswordIterations));
        EXPECT_EQ(check.accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(check.userId, QString::fromUtf8(c.login) == QLatin1String("jan") ? jan : oconnor);
            EXPECT_TRUE(check.message.isEmpty());
        } else {
            EXPECT_EQ(check.userId, 0);
            EXPECT_EQ(check.message, QStringLiteral("Nieprawidłowo wprowadzona nazwa użytkownika lub hasło"));
        }
    }
}

TEST_P(UserAccounts, StorePasswordKeepsOnlyTheHashAndReplacesTheOldOne)
{
    const int id = addUser(QStringLiteral("anna"), QStringLiteral("pierwsze"));
    qx::StorePassword(edit(), id, QStringLiteral("drugie"));
    EXPECT_FALSE(qx::CheckLogin(edit(), QStringLiteral("anna"), QStringLiteral("pierwsze")).accepted);
    EXPECT_TRUE(qx::CheckLogin(edit(), QStringLiteral("anna"), QStringLiteral("drugie")).accepted);

    const qx::StoredPassword stored = qx::ReadStoredPassword(edit(), id);
    EXPECT_TRUE(stored.isComplete());
    EXPECT_GE(stored.iterations, 100000);
    EXPECT_TRUE(column(id, "HASLOS").isNull());
    for (const char* name : {"HASLO_HASH", "HASLO_SOL", "HASLOS", "NAZWISKO", "ADRES_IP"})
        EXPECT_FALSE(column(id, name).toString().contains(QStringLiteral("drugie"))) << name;
}

TEST_P(UserAccounts, FirstAdministratorIsUser1000001InGroup1AndLaterUsersFollow)
{
    EXPECT_TRUE(qx::NeedsFirstStart(edit()));
    qx::CreateAdministrator(edit(), {QStringLiteral("  szef "), QStringLiteral("Mocne#1"), QStringLiteral("Mocne#1")});
    EXPECT_FALSE(qx::NeedsFirstStart(edit()));

    EXPECT_EQ(column(1000001, "NAZWA").toString(), QStringLiteral("szef"));
    EXPECT_TRUE(column(1000001, "HASLOS").isNull());
    EXPECT_TRUE(qx::CheckLogin(edit(), QStringLiteral("szef"), QStringLiteral("Mocne#1")).accepted);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT ID_GRUPY FROM RV_grupa_uzytkownik WHERE ID_UZYTKOWNIKA = 1000001"))
                  .value(0)
                  .toInt(),
              1);

    EXPECT_EQ(addUser(QStringLiteral("drugi"), QStringLiteral("x")), 1000002);

    // A second first start would make a second administrator: refused.
    EXPECT_THROW(qx::CreateAdministrator(edit(), {QStringLiteral("inny"), QStringLiteral("a"), QStringLiteral("a")}),
                 qx::Exception);
    EXPECT_EQ(edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_UZYTKOWNIK")).value(0).toInt(), 2);
}

TEST_P(UserAccounts, RefusedCredentialsCreateNothing)
{
    EXPECT_THROW(qx::CreateAdministrator(edit(), {QStringLiteral("szef"), QStringLiteral("a"), QStringLiteral("b")}),
                 qx::Exception);
    EXPECT_TRUE(qx::NeedsFirstStart(edit()));
}

INSTANTIATE_TEST_SUITE_P(Engines, UserAccounts, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace

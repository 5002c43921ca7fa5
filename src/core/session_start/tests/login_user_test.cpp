// SPDX-License-Identifier: GPL-3.0-or-later
// The user's row and groups at login.
#include "core/session_start/session_start.h"
#include "session_start_fixture.h"

namespace {

using qx::AktualnyUzytkownik;

class LoginUser : public qx::test::SessionStartTest {};

TEST_P(LoginUser, GroupsDecideTheFlagsAndNoGroupIsRefused)
{
    connect();
    struct Case {
        const char* login;
        QList<int> groups;
        bool administrator;
        bool ordinary;
    };
    const Case cases[] = {
        {"tylko_admin", {1}, true, false},
        {"zwykly", {3}, false, true},
        {"oba", {1, 3}, true, true},
        {"dwie_zwykle", {2, 5}, false, true},
        {"bez_grupy", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        recorder->clear();
        const int id = addUser(QString::fromUtf8(c.login), c.groups);
        AktualnyUzytkownik.Administrator = AktualnyUzytkownik.ZwyklyUzytkownik = true;
        const bool allowed = c.administrator || c.ordinary;
        EXPECT_EQ(qx::LoginUser(*dm, QString::fromUtf8(c.login)), allowed);
        EXPECT_EQ(AktualnyUzytkownik.Id, id);
        EXPECT_EQ(AktualnyUzytkownik.Administrator, c.administrator);
        EXPECT_EQ(AktualnyUzytkownik.ZwyklyUzytkownik, c.ordinary);
        const QVariant stamp =
            edit().exec(QStringLiteral("SELECT LASTLOGIN FROM RV_UZYTKOWNIK WHERE ID = %1").arg(id)).value(0);
        if (allowed) {
            EXPECT_TRUE(recorder->messages().isEmpty());
            EXPECT_FALSE(stamp.isNull());
        } else {
            ASSERT_EQ(recorder->messages().size(), 1);
            EXPECT_EQ(recorder->messages()[0].text, QStringLiteral("Nie masz uprawnień do działania w systemie"));
            EXPECT_EQ(recorder->messages()[0].caption, QStringLiteral("Informacja"));
            EXPECT_EQ(recorder->messages()[0].flags, 48);
            EXPECT_TRUE(stamp.isNull());
        }
    }
}

TEST_P(LoginUser, TheRowIsFoundByNameAsAParameterAndFillsTheUserRecord)
{
    connect();
    const int id = addUser(QStringLiteral("o'brien"), {3}, 12, 34);
    addUser(QStringLiteral("x' or '1'='1"), {3});
    ASSERT_TRUE(qx::LoginUser(*dm, QStringLiteral("o'brien")));
    EXPECT_EQ(AktualnyUzytkownik.Id, id);
    EXPECT_EQ(AktualnyUzytkownik.Login, QStringLiteral("o'brien"));
    EXPECT_EQ(AktualnyUzytkownik.Imie, QStringLiteral("Jan"));
    EXPECT_EQ(AktualnyUzytkownik.Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(AktualnyUzytkownik.Stanowisko, QStringLiteral("księgowy"));
    EXPECT_EQ(AktualnyUzytkownik.Telefon, QStringLiteral("123"));
    EXPECT_EQ(qx::AktualnaFirma.Id, 12);
    EXPECT_EQ(qx::AktualnyUdzialowiec.Id, 34);
    EXPECT_TRUE(recorder->messages().isEmpty());

    // A name that would match every row if it were glued into the text.
    EXPECT_FALSE(qx::LoginUser(*dm, QStringLiteral("' or '1'='1")));
}

TEST_P(LoginUser, UnknownNameIsRefusedWithTheLoginMessage)
{
    connect();
    addUser(QStringLiteral("jan"), {3});
    EXPECT_FALSE(qx::LoginUser(*dm, QStringLiteral("janek")));
    EXPECT_EQ(AktualnyUzytkownik.Login, QStringLiteral("janek"));
    ASSERT_EQ(recorder->messages().size(), 1);
    EXPECT_EQ(recorder->messages()[0].text, QStringLiteral("Nieprawidłowo wprowadzona nazwa użytkownika lub hasło"));
    EXPECT_EQ(recorder->messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(recorder->messages()[0].flags, 48);
}

TEST_P(LoginUser, DatabaseErrorsReachTheCaller)
{
    EXPECT_THROW(qx::LoginUser(*dm, QStringLiteral("jan")), qx::db::DbError);   // no connection at all
}

INSTANTIATE_TEST_SUITE_P(Engines, LoginUser, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace

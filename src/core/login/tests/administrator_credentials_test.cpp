// SPDX-License-Identifier: GPL-3.0-or-later
// What the first start accepts as the administrator's login and password.
#include "core/login/user_accounts.h"
#include <gtest/gtest.h>

namespace {

TEST(AdministratorCredentials, ReasonsInOrder)
{
    struct Case {
        const char* login;
        const char* password;
        const char* repeated;
        const char* reason;
    };
    const Case cases[] = {
        {"szef", "tajne", "tajne", ""},
        {"", "tajne", "tajne", "Podaj nazwę nowego użytkownika"},
        {"   ", "tajne", "tajne", "Podaj nazwę nowego użytkownika"},
        {"szef", "", "", "Podaj hasło administratora"},
        {"szef", "tajne", "tajnE", "Wprowadzone hasła nie są identyczne"},
        {"szef,kowalski", "tajne", "tajne", "Nazwa użytkownika nie może zawierać przecinka"},
        {"abcdefghijabcdefghijabcdefghij", "t", "t", ""},
        {"abcdefghijabcdefghijabcdefghijk", "t", "t", "Nazwa użytkownika może mieć najwyżej 30 znaków"},
        {"Łucja Żółć", "ą", "ą", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        EXPECT_EQ(qx::CheckAdministratorCredentials({QString::fromUtf8(c.login), QString::fromUtf8(c.password),
                                                     QString::fromUtf8(c.repeated)}),
                  QString::fromUtf8(c.reason));
    }
}

} // namespace

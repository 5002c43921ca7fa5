// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/environment.h"
#include "printers.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <optional>

using namespace qx;

namespace {

// Sets or removes one environment variable for a test and puts it back.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<QByteArray> value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            saved_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvVar()
    {
        if (saved_)
            qputenv(name_, *saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> saved_;
};

TEST(Environment, NeitherSetLeavesOutputsUnchanged)
{
    EnvVar domain("USERDNSDOMAIN", std::nullopt);
    EnvVar server("LOGONSERVER", std::nullopt);
    QString d = "old domain";
    QString s = "old server";
    EXPECT_FALSE(PobierzDomeneLogowania(d, s));
    EXPECT_EQ(d, "old domain");
    EXPECT_EQ(s, "old server");
}

TEST(Environment, ValuesAreUpperCased)
{
    EnvVar domain("USERDNSDOMAIN", QByteArray("biuro.example.pl"));
    EnvVar server("LOGONSERVER", QByteArray("\\\\dc01"));
    QString d, s;
    EXPECT_TRUE(PobierzDomeneLogowania(d, s));
    EXPECT_EQ(d, "BIURO.EXAMPLE.PL");
    EXPECT_EQ(s, "\\\\DC01");
}

TEST(Environment, MissingOneGivesEmptyText)
{
    EnvVar domain("USERDNSDOMAIN", std::nullopt);
    EnvVar server("LOGONSERVER", QByteArray("\\\\dc01"));
    QString d = "old";
    QString s;
    EXPECT_TRUE(PobierzDomeneLogowania(d, s));
    EXPECT_EQ(d, "");
    EXPECT_EQ(s, "\\\\DC01");
}

} // namespace

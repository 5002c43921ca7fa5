// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store as the configuration window saves it: the menu style
// per user, the SMS credential kept protected.
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "rights_fixture.h"

namespace qx::test {
namespace {

class ConfigurationStore : public RightsDbTest {};

TEST_P(ConfigurationStore, MenuStyleIsKeptPerUserAndTheSmsCredentialProtected)
{
    login(1000001);
    ReadSystemOptions(*dm);
    OpcjeProgramu.NoweIkony = 0;
    OpcjeProgramu.SMSLogin = QStringLiteral("biuro");
    OpcjeProgramu.SMSHaslo = QStringLiteral("YmlhbG86dGFqbmU=");
    WriteSystemOptions(*dm);
    const QString zapisane = scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE "
                                                   "NazwaOpcji = 'SMSHaslo'")).toString();
    EXPECT_FALSE(zapisane.isEmpty());
    EXPECT_FALSE(zapisane.contains(QStringLiteral("YmlhbG86dGFqbmU=")));

    login(2000);
    OpcjeProgramu = {};
    ReadSystemOptions(*dm);
    EXPECT_EQ(OpcjeProgramu.NoweIkony, 2);   // another user: the default
    EXPECT_EQ(OpcjeProgramu.SMSHaslo, QStringLiteral("YmlhbG86dGFqbmU="));
    login(1000001);
    ReadSystemOptions(*dm);
    EXPECT_EQ(OpcjeProgramu.NoweIkony, 0);
    OpcjeProgramu = {};
}

TEST_P(ConfigurationStore, AnOldReadableSmsCredentialIsProtectedOnceRead)
{
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci) "
                        "VALUES ('SMSHaslo', 'c3RhcmU6aGFzbG8=', 1)"));
    login(1000001);
    ReadSystemOptions(*dm);
    EXPECT_EQ(OpcjeProgramu.SMSHaslo, QStringLiteral("c3RhcmU6aGFzbG8="));
    const QString teraz = scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE "
                                                "NazwaOpcji = 'SMSHaslo'")).toString();
    EXPECT_NE(teraz, QStringLiteral("c3RhcmU6aGFzbG8="));
    OpcjeProgramu = {};
    ReadSystemOptions(*dm);
    EXPECT_EQ(OpcjeProgramu.SMSHaslo, QStringLiteral("c3RhcmU6aGFzbG8="));
    OpcjeProgramu = {};
}

INSTANTIATE_TEST_SUITE_P(Db, ConfigurationStore, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user rows of the desktop and the what's-new window, and the hosts
// read from the settings store.
#include "info_fixture.h"
#include "shell/info/desktop_links.h"
#include "shell/info/web_links.h"
#include "shell/info/whats_new.h"

namespace {

using namespace qx;

class InfoOptionsTest : public qx::test::InfoDbTest {
protected:
    InfoOptionsTest() : InfoDbTest(31) {}
    // "user=value" of the key's rows, in ID order.
    QStringList rows(const QString& key)
    {
        QStringList out;
        for (auto r = edit().exec(QStringLiteral("SELECT IDUzytkownika, Wartosc, IDTypuWartosci, "
                                                 "IDFirmyUdzialowca, UdzialowiecProgramFirma "
                                                 "FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = ? "
                                                 "ORDER BY ID"),
                                  qx::db::Params(QVariantList{key}));
             !r.eof(); r.next())
            out << QStringLiteral("%1=%2 (%3/%4/%5)")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toString())
                       .arg(r.value(2).toInt())
                       .arg(r.value(3).toInt())
                       .arg(r.value(4).toInt());
        return out;
    }
    TDataM& dm() { return *dm_; }
};

TEST_P(InfoOptionsTest, UserWhoSwitchedTheDesktopOffAndBackOn)
{
    OpcjeSystemowe o;
    ZapiszOpcjeSystemowa(dm(), o, OpcjaNiePokazujPulpitu, 1, 1, 0, 0, 31);
    ZapiszOpcjeSystemowa(dm(), o, OpcjaNiePokazujPulpitu, 1, 1, 0, 0, 32);
    EXPECT_TRUE(CzyPulpitWylaczonyNaStarcie(dm()));
    EXPECT_FALSE(CzyPokazacPulpitPoZmianieKontekstu(dm()));

    ZapiszUruchamianiePulpitu(dm(), true);
    EXPECT_EQ(rows(OpcjaNiePokazujPulpitu), (QStringList{"31=0 (1/0/0)", "32=1 (1/0/0)"}));
    EXPECT_FALSE(CzyPulpitWylaczonyNaStarcie(dm()));
    EXPECT_TRUE(CzyPokazacPulpitPoZmianieKontekstu(dm()));

    // Once closed, the desktop does not come back by itself in this run.
    PokazujPulpit = false;
    EXPECT_FALSE(CzyPokazacPulpitPoZmianieKontekstu(dm()));
}

TEST_P(InfoOptionsTest, UserWithoutTheRowGetsOneAtTheFirstChoice)
{
    EXPECT_FALSE(CzyPulpitWylaczonyNaStarcie(dm()));
    EXPECT_TRUE(CzyPokazacPulpitPoZmianieKontekstu(dm()));
    ZapiszUruchamianiePulpitu(dm(), true);
    EXPECT_EQ(rows(OpcjaNiePokazujPulpitu), (QStringList{"31=0 (1/0/0)"}));
    ZapiszUruchamianiePulpitu(dm(), false);
    EXPECT_EQ(rows(OpcjaNiePokazujPulpitu), (QStringList{"31=1 (1/0/0)"}));
    EXPECT_TRUE(CzyPulpitWylaczonyNaStarcie(dm()));
}

TEST_P(InfoOptionsTest, WhatsNewRowStopsTheAutomaticOpeningForThatUserOnly)
{
    EXPECT_TRUE(CzyPokazacCoNowego(dm()));
    ZapiszPrzeczytaneCoNowego(dm());
    EXPECT_FALSE(CzyPokazacCoNowego(dm()));
    // A second write (two sessions of one user) is harmless.
    ZapiszPrzeczytaneCoNowego(dm());
    EXPECT_EQ(rows(OpcjaPrzeczytaneCoNowego), (QStringList{"31=1 (1/0/0)"}));
    AktualnyUzytkownik.Id = 32;
    EXPECT_TRUE(CzyPokazacCoNowego(dm()));
}

TEST_P(InfoOptionsTest, HostsComeFromTheSettingsStore)
{
    EXPECT_EQ(AdresStronyLogowaniaSMS(&dm()), QStringLiteral("https://portal.infobip.com/login"));
    OpcjeSystemowe o;
    ZapiszOpcjeSystemowa(dm(), o, QString::fromLatin1(AdresKontaSMS.klucz),
                         QStringLiteral("https://sms.example.org/konto/"), 3, 0, 0, 0);
    ZapiszOpcjeSystemowa(dm(), o, QString::fromLatin1(AdresProducenta.klucz),
                         QStringLiteral("  "), 3, 0, 0, 0);
    EXPECT_EQ(AdresStronyLogowaniaSMS(&dm()), QStringLiteral("https://sms.example.org/konto/login"));
    EXPECT_EQ(AdresStronyAktualnosci(&dm()), QStringLiteral("https://www.tarnel-ortus.pl/aktualnosci"));
}

INSTANTIATE_TEST_SUITE_P(Db, InfoOptionsTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace

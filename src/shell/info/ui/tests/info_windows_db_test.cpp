// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's start-up check box and the what's-new window's row, on
// screen over a database.
#include "info_fixture.h"
#include "shell/info/desktop_links.h"
#include "shell/info/ui/co_nowego.h"
#include "shell/info/ui/o_programie.h"
#include "shell/info/ui/panel_informacyjny.h"
#include "core/ui/url_opener.h"
#include "shell/info/whats_new.h"
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using namespace qx;

class InfoWindowsDbTest : public qx::test::InfoDbTest {
protected:
    InfoWindowsDbTest() : InfoDbTest(7) {}
    void SetUp() override
    {
        InfoDbTest::SetUp();
        previous_ = UstawOtwieraczAdresow([](const QUrl&) { return true; });
    }
    void TearDown() override
    {
        delete FPanelInformacyjny;
        UstawOtwieraczAdresow(previous_);
        InfoDbTest::TearDown();
    }
    QString value(const QString& key)
    {
        auto r = edit().exec(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE "
                                            "WHERE NazwaOpcji = ? AND IDUzytkownika = 7"),
                             qx::db::Params(QVariantList{key}));
        return r.eof() ? QStringLiteral("<brak>") : r.value(0).toString();
    }
    // Shows the window modally and presses OK, with the box as given.
    static void nacisnijOk(bool boxChecked)
    {
        QTimer::singleShot(0, [boxChecked] {
            ASSERT_NE(FCoNowego, nullptr);
            FCoNowego->cbNiePokazuj()->setChecked(boxChecked);
            QTest::mouseClick(FCoNowego->OK(), Qt::LeftButton);
        });
    }
    OtwieraczAdresow previous_;
};

TEST_P(InfoWindowsDbTest, UserWhoSwitchedTheDesktopOffGetsNoneAfterTheSwitch)
{
    OpcjeSystemowe o;
    ZapiszOpcjeSystemowa(*dm_, o, OpcjaNiePokazujPulpitu, 1, 1, 0, 0, 7);
    PokazPulpitPoZmianieKontekstu();
    EXPECT_EQ(FPanelInformacyjny, nullptr);

    PokazPulpitInformacyjny();
    ASSERT_NE(FPanelInformacyjny, nullptr);
    EXPECT_FALSE(FPanelInformacyjny->CheckBox1()->isChecked());
    EXPECT_EQ(value(OpcjaNiePokazujPulpitu), QStringLiteral("1"));
    QTest::mouseClick(FPanelInformacyjny->CheckBox1(), Qt::LeftButton);
    EXPECT_EQ(value(OpcjaNiePokazujPulpitu), QStringLiteral("0"));
}

TEST_P(InfoWindowsDbTest, FirstOpeningStoresTheRowAndUncheckingStoresOne)
{
    PokazPulpitPoZmianieKontekstu();
    ASSERT_NE(FPanelInformacyjny, nullptr);
    EXPECT_TRUE(FPanelInformacyjny->CheckBox1()->isChecked());
    EXPECT_EQ(value(OpcjaNiePokazujPulpitu), QStringLiteral("0"));
    QTest::mouseClick(FPanelInformacyjny->CheckBox1(), Qt::LeftButton);
    EXPECT_EQ(value(OpcjaNiePokazujPulpitu), QStringLiteral("1"));
}

TEST_P(InfoWindowsDbTest, WhatsNewStoresItsRowOnlyWhenOpenedByItselfAndConfirmed)
{
    // From the menu: the box is hidden, OK stores nothing.
    nacisnijOk(true);
    PokazCoNowego(nullptr);
    EXPECT_EQ(value(OpcjaPrzeczytaneCoNowego), QStringLiteral("<brak>"));

    // By itself with the box unchecked: nothing, and it comes again.
    nacisnijOk(false);
    EXPECT_TRUE(PokazCoNowegoJesliNieprzeczytane(nullptr));
    EXPECT_EQ(value(OpcjaPrzeczytaneCoNowego), QStringLiteral("<brak>"));

    // Closed without OK: nothing.
    QTimer::singleShot(0, [] { FCoNowego->close(); });
    EXPECT_TRUE(PokazCoNowegoJesliNieprzeczytane(nullptr));
    EXPECT_EQ(value(OpcjaPrzeczytaneCoNowego), QStringLiteral("<brak>"));

    nacisnijOk(true);
    EXPECT_TRUE(PokazCoNowegoJesliNieprzeczytane(nullptr));
    EXPECT_EQ(value(OpcjaPrzeczytaneCoNowego), QStringLiteral("1"));
    EXPECT_FALSE(PokazCoNowegoJesliNieprzeczytane(nullptr));
    EXPECT_EQ(FCoNowego, nullptr);
}

TEST_P(InfoWindowsDbTest, AboutWindowShowsTheConnectionOnlyWithBothNames)
{
    dm_->ServerName = QStringLiteral("biuro.lan");
    dm_->DatabaseName = QString();
    auto about = std::make_unique<TFAbout>();
    about->show();
    EXPECT_FALSE(about->LParametry()->isVisible());
    dm_->DatabaseName = QStringLiteral("ksiegi");
    about->hide();
    about->show();
    EXPECT_TRUE(about->LParametry()->isVisible());
    EXPECT_EQ(about->LParametry()->text(),
              QStringLiteral("Parametry połączenia (Serwer: biuro.lan, Baza danych: ksiegi)"));
}

INSTANTIATE_TEST_SUITE_P(Db, InfoWindowsDbTest, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace

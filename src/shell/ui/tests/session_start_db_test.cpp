// SPDX-License-Identifier: GPL-3.0-or-later
// The start on an empty new database end to end: the login (through the
// real login service, the dialog replaced) creates the database and its
// administrator, the session starts and the main window stands at program
// level. With QX_SCREENSHOT_DIR set the window's picture is kept there.
#include "core/history/history.h"
#include "core/lookups/activity_procedures.h"
#include "core/rights/group_rights_procedure.h"
#include "framework/dispatch/record_services.h"
#include "core/session_start/session_start.h"
#include "session_start_fixture.h"
#include "shell/context/shell_schema.h"
#include "shell/main_window.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace qx::test {
namespace {

using qx::db::Engine;

class StartNaNowejBazie : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        qx::registerRightsProcedures();
        qx::registerHistorySchemaSteps();
        qx::registerHistoryProcedures();
        qx::registerLookupSchemaSteps();
        qx::registerLookupProcedures();
        qx::registerDispatchSchemaSteps();
        qx::registerShellContextSchemaSteps();
        if (GetParam() == Engine::SQLite) {
            ASSERT_TRUE(folder_.isValid());
            profile_.engine = Engine::SQLite;
            profile_.sqlitePath = QDir(folder_.path()).filePath(QStringLiteral("nowa.qxdb"));
        } else {
            // An empty database: no table at all.
            baza_ = TestDatabase::create(Engine::PostgreSQL, 0);
            baza_->close();
            profile_ = baza_->profile();
        }
        AktualnyUzytkownik = {};
        AktualnaFirma = {};
        AktualnyUdzialowiec = {};
        dm = std::make_unique<TDataM>();
        provider.choice = {profile_, {}};
        provider.administrator.answers << AdministratorCredentials{QStringLiteral("szef"), haslo, haslo};
        provider.login = QStringLiteral("szef");
        provider.password = haslo;
        poprzedni_ = setLoginProvider(&provider);
    }
    void TearDown() override
    {
        okno.reset();
        setLoginProvider(poprzedni_);
        dm.reset();
        TFMain::DomyslneHaki() = {};
        AktualnyUzytkownik = {};
        baza_.reset();
    }

    const QString haslo = QStringLiteral("Mocne#Haslo1");
    RecordingPresenter komunikaty;
    std::unique_ptr<TDataM> dm;
    ServiceLoginProvider provider;
    std::unique_ptr<TFMain> okno;

private:
    QTemporaryDir folder_;
    qx::db::ConnectionProfile profile_;
    std::unique_ptr<TestDatabase> baza_;
    LoginProvider* poprzedni_ = nullptr;
};

int kolorow(const QImage& img)
{
    QSet<QRgb> kolory;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            kolory.insert(img.pixel(x, y));
    return int(kolory.size());
}

TEST_P(StartNaNowejBazie, CreatesTheDatabaseLogsTheAdministratorInAndShowsProgramLevel)
{
    okno = std::make_unique<TFMain>();
    okno->UstawModulDanych(dm.get());
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    ASSERT_TRUE(okno->BConnectClick());
    EXPECT_TRUE(okno->Polaczono);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->RodzajKontekstu(), 2);
    EXPECT_EQ(AktualnyUzytkownik.Id, 1000001);
    EXPECT_TRUE(AktualnyUzytkownik.Administrator);
    EXPECT_TRUE(provider.administrator.answers.isEmpty());   // the first start asked for him
    EXPECT_EQ(okno->PanelStatusu(0)->text(), QStringLiteral("Aktualny miesiac "));
    EXPECT_EQ(okno->PanelStatusu(5)->text(), dm->DatabaseName);
    EXPECT_EQ(okno->PanelStatusu(6)->text(), dm->ServerName);
    EXPECT_FALSE(dm->DatabaseName.isEmpty());
    EXPECT_EQ(okno->Historia().Opisy(), QStringList{QStringLiteral("Wyjście")});
    // The shell's own tables came with the new database.
    EXPECT_NO_THROW(dm->EditConnection.Execute(QStringLiteral("SELECT COUNT(*) FROM RV_STAWKA_RYCZALTU")));
    EXPECT_TRUE(komunikaty.messages().isEmpty());

    okno->resize(1024, 700);
    QTest::qWait(50);
    const QImage obraz = okno->grab().toImage();
    EXPECT_GT(kolorow(obraz), 40);
    const QString folder = qEnvironmentVariable("QX_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(obraz.save(folder + QStringLiteral("/main_window.png")));
    }
}

TEST_P(StartNaNowejBazie, CancelledLoginClosesTheWindowWithoutTheClosingQuestion)
{
    int pytania = 0;
    TFMain::DomyslneHaki().ZapytanieOZamkniecie = [&](TFMain&) {
        ++pytania;
        return false;
    };
    provider.cancel = true;
    okno = std::make_unique<TFMain>();
    okno->UstawModulDanych(dm.get());
    okno->show();
    EXPECT_FALSE(okno->BConnectClick());
    EXPECT_TRUE(okno->WymuszoneZamkniecie);
    EXPECT_FALSE(okno->Polaczono);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(pytania, 0);
    EXPECT_TRUE(komunikaty.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, StartNaNowejBazie, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_test_fixture.h"

#include "shell/menu/menu_commands.h"

#include "core/history/sql_recording.h"
#include "core/messages/emess_out.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "reports/help.h"

#include <exception>

namespace qx::test {
namespace {

class MenuCommandsTest : public ShellDbTest {
protected:
    void SetUp() override
    {
        ShellDbTest::SetUp();
        addUser(1, {1});        // an administrator
        addUser(2, {5});        // a user without rights
        login(1);
        auto rec = [this](const char* n) { return [this, n] { log << QString::fromLatin1(n); }; };
        auto& u = qx::UslugiMenu;
        u.ZmienKontekst.podmien([this](int k, int id, bool h) {
            log << QStringLiteral("context %1 %2 %3").arg(k).arg(id).arg(h);
        });
        u.WybierzFirme.podmien(rec("pick firm"));
        u.WybierzUdzialowca.podmien(rec("pick owner"));
        u.Wstecz.podmien(rec("back"));
        u.DoPrzodu.podmien(rec("forward"));
        u.PrzesunMiesiac.podmien(rec("month dialog"));
        u.PokazMenuMiesiaca.podmien(rec("month menu"));
        u.PonowneWejscie.podmien(rec("relogin"));
        u.Zamknij.podmien(rec("close"));
        u.UlozOkna.podmien([this](int s) { log << QStringLiteral("arrange %1").arg(s); });
        u.OdswiezOknaPotomne.podmien(rec("refresh children"));
        u.UstawTytul.podmien([this](const QString& n, const QString& t) { log << n + QStringLiteral(": ") + t; });
        qx::SetHelpOpener([this](const QUrl&) {
            log << QStringLiteral("help");
            return true;
        });
        qx::AktualnyMiesiac = QDate(2024, 3, 1);
        qx::AktualnyRok = 2024;
        qx::AktualnaFirma.IdRodzaju = 1;
    }
    void TearDown() override
    {
        qx::UslugiMenu = {};
        qx::UsunFunkcjeMenu();
        qx::SetHelpOpener({});
        if (qx::NagrywanieSQL().Wlaczone())
            qx::NagrywanieSQL().Przelacz();
        ShellDbTest::TearDown();
    }

    // What running the item did: "refused", "messages" or "log", or
    // "nothing"; any other exception fails the test.
    QString run(const QString& name)
    {
        qx::RecordingPresenter boxes;
        const int logged = log.size();
        try {
            EXPECT_TRUE(qx::UruchomPozycjeMenu(name)) << name.toStdString();
        } catch (const qx::EMessOut&) {
            return QStringLiteral("refused");
        } catch (const std::exception& e) {
            ADD_FAILURE() << name.toStdString() << " threw " << e.what();
            return QStringLiteral("threw");
        }
        lastBoxes = boxes.messages();
        if (!boxes.messages().isEmpty())
            return QStringLiteral("messages");
        return log.size() > logged ? QStringLiteral("log") : QStringLiteral("nothing");
    }

    QList<qx::RecordedMessage> lastBoxes;
};

TEST_P(MenuCommandsTest, EveryHandlerOpensSaysNotAvailableOrRefusesInEveryContext)
{
    qx::AktualnyUdzialowiec.SposobRozliczania = 1;
    for (int user : {1, 2}) {
        login(user);
        for (int ctx : {2, 4, 8}) {
            if (ctx == 2)
                programLevel();
            else if (ctx == 4)
                enterOwner(20);
            else
                enterFirm(10);
            for (const qx::TPozycjaMenu& p : qx::PozycjeMenu()) {
                if (!p.MaObsluge())
                    continue;
                const QString what = run(p.NazwaQ());
                EXPECT_NE(what, QStringLiteral("nothing"))
                    << p.Nazwa << " user " << user << " context " << ctx;
            }
        }
    }
}

TEST_P(MenuCommandsTest, ARefusedRightStopsTheHandlerBeforeAnythingOpens)
{
    login(2);
    enterFirm(10);
    fakeLists({5, 93, 104});
    qx::ZarejestrujFunkcjeMenu(QStringLiteral("mArchiwizacjaDanych"), [this](int) { log << "archive"; });
    for (const char* name : {"mUrzedy", "mHistoriaZapisow", "mPrzydzielanieFirm", "mArchiwizacjaDanych",
                             "mRenumeracja", "mVAT7"}) {
        EXPECT_EQ(run(QString::fromLatin1(name)), QStringLiteral("refused")) << name;
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_P(MenuCommandsTest, ListsOpenWithTheirTypeContextAndImage)
{
    enterFirm(10);
    fakeLists({8, 104, 19, 66});
    EXPECT_EQ(run(QStringLiteral("mZapisy")), QStringLiteral("log"));
    EXPECT_EQ(run(QStringLiteral("mPrzydzielanieFirm")), QStringLiteral("log"));
    EXPECT_EQ(run(QStringLiteral("mRozliczenieJazd")), QStringLiteral("log"));
    enterOwner(20);
    EXPECT_EQ(run(QStringLiteral("mPodstawyZUSUdzialowca")), QStringLiteral("log"));
    EXPECT_EQ(log, (QStringList{QStringLiteral("list 8 context 0 image 3"),
                                QStringLiteral("list 104 context 0 image -1"),
                                QStringLiteral("list 19 context 1 image 15"),
                                QStringLiteral("list 66 context 20 image -1")}));
}

TEST_P(MenuCommandsTest, TheBookWithoutAKindOfRecordsForTheYearSaysSoAndOpensNothing)
{
    enterFirm(10);
    fakeLists({8});
    qx::AktualnaFirma.IdRodzaju = -1;
    qx::AktualnyRok = 2013;
    EXPECT_EQ(run(QStringLiteral("mZapisy")), QStringLiteral("messages"));
    ASSERT_EQ(lastBoxes.size(), 1);
    EXPECT_EQ(lastBoxes[0].text, QStringLiteral("Nie określono rodzaju działalności na rok 2013. "
                                                "Przeglądarka nie może być uruchomiona."));
    EXPECT_EQ(lastBoxes[0].caption, QStringLiteral("Błąd "));
    EXPECT_TRUE(log.isEmpty());
    qx::UslugiMenu.IndeksObrazka.podmien([](const QString& n) { return n == QLatin1String("mZapisy") ? 20 : -1; });
    qx::AktualnaFirma.IdRodzaju = 2;
    run(QStringLiteral("mZapisy"));
    EXPECT_EQ(log, QStringList{QStringLiteral("list 8 context 0 image 20")});
}

TEST_P(MenuCommandsTest, VatUeBeforeMay2004InformsWithoutAskingTheRight)
{
    login(2);
    enterFirm(10);
    qx::ZarejestrujFunkcjeMenu(QStringLiteral("OtworzDeklaracje"),
                               [this](int k) { log << QStringLiteral("declaration %1").arg(k); });
    qx::AktualnyMiesiac = QDate(2004, 4, 1);
    EXPECT_EQ(run(QStringLiteral("mVATUE")), QStringLiteral("messages"));
    EXPECT_EQ(lastBoxes.value(0).text, QStringLiteral("Deklarację VAT-UE można utworzyć od maja 2004 roku"));
    EXPECT_EQ(run(QStringLiteral("mVATUEK")), QStringLiteral("messages"));
    EXPECT_EQ(lastBoxes.value(0).text, QStringLiteral("Deklarację VAT-UEK można utworzyć od maja 2004 roku"));
    qx::AktualnyMiesiac = QDate(2004, 5, 1);
    EXPECT_EQ(run(QStringLiteral("mVATUE")), QStringLiteral("refused"));
    login(1);
    EXPECT_EQ(run(QStringLiteral("mVATUE")), QStringLiteral("log"));
    EXPECT_EQ(run(QStringLiteral("mVATUEK")), QStringLiteral("log"));
    EXPECT_EQ(log, (QStringList{QStringLiteral("declaration 10"), QStringLiteral("declaration 13")}));
}

TEST_P(MenuCommandsTest, IncomeTaxAdvanceFollowsTheLinearTaxAndNeedsNoSender)
{
    enterOwner(20);
    qx::ZarejestrujFunkcjeMenu(QStringLiteral("OtworzDeklaracje"),
                               [this](int k) { log << QStringLiteral("declaration %1").arg(k); });
    run(QStringLiteral("mZaliczkaNaPodatekDochodowy"));
    qx::UslugiMenu.CzyUdzialowiecLiniowy.podmien([](int rok, int id) { return rok == 2024 && id == 20; });
    run(QStringLiteral("mZaliczkaNaPodatekDochodowy"));
    EXPECT_EQ(log, (QStringList{QStringLiteral("declaration 1"), QStringLiteral("declaration 9")}));
}

TEST_P(MenuCommandsTest, OwnerDeclarationDetailsByKindOfSettlement)
{
    enterOwner(20);
    fakeLists({89, 91});
    struct Case {
        int kind;
        QString expected;
        int typDeklaracji;
    };
    for (const Case& c : {Case{2, QStringLiteral("list 91 context 0 image -1"), 22},
                          Case{1, QStringLiteral("list 89 context 0 image -1"), 1}, Case{3, QString(), 0}}) {
        log.clear();
        qx::AktualnyUdzialowiec.SposobRozliczania = c.kind;
        const int before = qx::LicznikFormatek;
        run(QStringLiteral("mSzczegolyDeklaracjiUdzialowca"));
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(log.isEmpty());
        } else {
            EXPECT_EQ(log, QStringList{c.expected});
            EXPECT_EQ(qx::TListaParametrow::Pobierz(QStringLiteral("TypDeklaracji"), before + 1).toInt(),
                      c.typDeklaracji);
        }
    }
}

TEST_P(MenuCommandsTest, ASecondOwnerRegisterBringsTheOpenOneForward)
{
    enterOwner(20);
    int created = 0;
    qx::ZarejestrujFunkcjeMenu(QStringLiteral("TFEwidencjaB"), [&](int) { ++created; });
    run(QStringLiteral("mSkladnikiFormularzaPIT"));
    EXPECT_EQ(created, 1);
    FakeList open(29, &log);
    open.UstawIdentyfikacje(0, -1);
    qx::AddToWindowList(&open);
    run(QStringLiteral("mOdliczeniaOdRyczaltu"));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(log, QStringList{QStringLiteral("forward 29")});
}

TEST_P(MenuCommandsTest, FirmSettingsFormOpensInAddModeWithoutARowAndInEditModeWithOne)
{
    enterFirm(10);
    QList<int> modes;
    for (int type : {908, 61, 62})
        qx::ObjectTypeRegistry::instance().registerEditRunner(
            type, [&](QObject*, int, int mode, qx::TCommand*, bool, int&, int&) {
                modes << mode;
                return QString();
            });
    for (const char* n : {"mRenumeracja", "mSzablonyNumeracjiDokumentow", "mImport2"})
        run(QString::fromLatin1(n));
    exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID) VALUES (10)"));
    for (const char* n : {"mRenumeracja", "mSzablonyNumeracjiDokumentow", "mImport2"})
        run(QString::fromLatin1(n));
    EXPECT_EQ(modes, (QList<int>{1, 1, 1, 2, 2, 2}));
}

TEST_P(MenuCommandsTest, PeriodLockingAtProgramLevelWarnsAfterTheRight)
{
    programLevel();
    EXPECT_EQ(run(QStringLiteral("mBlokowanieOkresow")), QStringLiteral("messages"));
    EXPECT_EQ(lastBoxes.value(0).text, QStringLiteral("Opcja dostępna wyłącznie po wyborze udziałowca lub firmy"));
    EXPECT_EQ(lastBoxes.value(0).caption, QStringLiteral("Uwaga!"));
    login(2);
    EXPECT_EQ(run(QStringLiteral("mBlokowanieOkresow")), QStringLiteral("refused"));
}

TEST_P(MenuCommandsTest, ArchivingStoresTodayOnlyOnceTheArchivingWindowRan)
{
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc) "
                        "VALUES ('DataOstatniejArchiwizacji', '20200101')"));
    auto stored = [this] {
        return scalar(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE "
                                     "WHERE NazwaOpcji = 'DataOstatniejArchiwizacji'"))
            .toString();
    };
    EXPECT_EQ(run(QStringLiteral("mArchiwizacjaDanych")), QStringLiteral("messages"));
    EXPECT_EQ(lastBoxes.value(0).text, qx::KomunikatFunkcjaNiedostepna());
    EXPECT_EQ(stored(), QStringLiteral("20200101"));
    qx::ZarejestrujFunkcjeMenu(QStringLiteral("mArchiwizacjaDanych"), [](int) {});
    run(QStringLiteral("mArchiwizacjaDanych"));
    EXPECT_EQ(stored(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

TEST_P(MenuCommandsTest, SqlTracingToggledTwiceIsOffAgain)
{
    run(QStringLiteral("mNagrywanieSQL"));
    EXPECT_TRUE(qx::NagrywanieSQL().Wlaczone());
    run(QStringLiteral("mNagrywanieSQL"));
    EXPECT_FALSE(qx::NagrywanieSQL().Wlaczone());
    EXPECT_EQ(log, (QStringList{QStringLiteral("mNagrywanieSQL: Śledzenie SQL (włączone)"),
                                QStringLiteral("mNagrywanieSQL: Śledzenie SQL (wyłączone)")}));
}

TEST_P(MenuCommandsTest, WindowAndContextItemsRunTheMainWindow)
{
    enterFirm(10);
    for (const char* n : {"mWyjscie1", "mWyjscie2", "mOknaWPoziomie", "mOknaWPionie", "mOknaKaskada",
                          "oWybierz1", "fWybierz2", "mDoTylu2", "mDoPrzodu3", "Aktualnymiesic2",
                          "Przesumiesic1", "mPonowneWejscie", "mKoniecPracyZProgramem"})
        run(QString::fromLatin1(n));
    EXPECT_EQ(log, (QStringList{QStringLiteral("context 2 -1 1"), QStringLiteral("context 2 -1 1"),
                                QStringLiteral("arrange 0"), QStringLiteral("arrange 1"),
                                QStringLiteral("arrange 2"), QStringLiteral("pick firm"),
                                QStringLiteral("pick owner"), QStringLiteral("back"), QStringLiteral("forward"),
                                QStringLiteral("month menu"), QStringLiteral("month dialog"),
                                QStringLiteral("relogin"), QStringLiteral("close")}));
}

INSTANTIATE_TEST_SUITE_P(Db, MenuCommandsTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test

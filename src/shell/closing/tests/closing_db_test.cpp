// SPDX-License-Identifier: GPL-3.0-or-later
#include "rights_fixture.h"

#include "shell/closing/closing.h"

#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"

namespace qx::test {
namespace {

class ClosingTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        addUser(2, {5});
        login(1);
        qx::ZainstalujLicznikUprawnien();
        saved = qx::OpcjeProgramu;
        qx::OpcjeProgramu.UruchomArchiwizator = 1;
        qx::OpcjeProgramu.AutoArchiwum = 0;
        qx::OpcjeProgramu.UsuwajArchiwa = 1;
        qx::OpcjeProgramu.AutoUsuwaj = 0;
        z.Polaczono = true;
        z.Kroki.PytanieZamkniecia.podmien([this] {
            log << QStringLiteral("question");
            return answer;
        });
        z.Kroki.ZwolnijSilnikFormularzy.podmien([this] { log << QStringLiteral("forms engine"); });
        z.Kroki.ZamknijOknaPotomne.podmien([this] { log << QStringLiteral("children"); });
        z.Kroki.PokazBlad.podmien([this](const QString& t, const QString& c) { log << c + QStringLiteral(": ") + t; });
    }
    void TearDown() override
    {
        qx::UzyciaUprawnien().Wyczysc();
        qx::UslugiArchiwizacji = {};
        qx::OpcjeProgramu = saved;
        RightsDbTest::TearDown();
    }
    // Archiving due in that many days and operations.
    void archiving(int days, int operations, QStringList errors = {})
    {
        auto& a = qx::UslugiArchiwizacji;
        a.ObliczPozostaloDoArchiwizacji.podmien([=, this](int& d, int& o) {
            log << QStringLiteral("left");
            d = days;
            o = operations;
        });
        a.SprawdzParametryArchiwizacji.podmien([=, this] {
            log << QStringLiteral("check settings");
            return errors;
        });
        a.PokazDatyArchiwizacji.podmien([this] {
            log << QStringLiteral("archive dates");
            return datesOk;
        });
        a.UtworzArchiwumBazy.podmien([this](bool ask) { log << QStringLiteral("archive ask %1").arg(ask); });
        a.ZaproponujUsuniecieArchiwow.podmien(
            [this](bool ask) { log << QStringLiteral("offer delete ask %1").arg(ask); });
    }
    int counter(const QString& code)
    {
        return scalar(QStringLiteral("SELECT LICZNIK FROM RV_UPRAWNIENIE WHERE KOD = ?"), {code}).toInt();
    }
    void count(const QString& code, int times)
    {
        for (int i = 0; i < times; ++i)
            qx::UslugiOknaGlownego.ZliczUzycieUprawnienia.wywolaj(code);
    }

    qx::TZamykanie z;
    QStringList log;
    bool answer = true;
    bool datesOk = false;
    qx::TOpcjeProgramu saved;
};

TEST_P(ClosingTest, CloseRunsReminderCountersQuestionFormsEngineAndChildrenInOrder)
{
    qx::OpcjeProgramu.AutoArchiwum = 1;
    archiving(0, 0);
    count(QStringLiteral("RV.Admin.Edekl"), 3);
    count(QStringLiteral("RV.Admin.Edekl.Dod"), 1);
    z.Kroki.PytanieZamkniecia.podmien([this] {
        log << QStringLiteral("question, counter %1").arg(counter(QStringLiteral("RV.Admin.Edekl")));
        return true;
    });
    qx::RecordingPresenter boxes;
    EXPECT_TRUE(z.FormCloseQuery());
    EXPECT_TRUE(boxes.messages().isEmpty());   // AutoArchiwum: no "Decyzja"
    EXPECT_EQ(log, (QStringList{QStringLiteral("left"), QStringLiteral("check settings"),
                                QStringLiteral("archive ask 0"), QStringLiteral("offer delete ask 1"),
                                QStringLiteral("question, counter 3"), QStringLiteral("forms engine"),
                                QStringLiteral("children")}));
    EXPECT_TRUE(z.Zamykanie);
    EXPECT_EQ(counter(QStringLiteral("RV.Admin.Edekl")), 3);
    EXPECT_EQ(counter(QStringLiteral("RV.Admin.Edekl.Dod")), 1);
    EXPECT_TRUE(qx::UzyciaUprawnien().Wpisy().isEmpty());
}

TEST_P(ClosingTest, WithoutTheArchivingRightNoReminderButTheCountersAreWritten)
{
    login(2);
    archiving(0, 0);
    count(QStringLiteral("RV.Admin.Edekl"), 2);
    EXPECT_TRUE(z.FormCloseQuery());
    EXPECT_EQ(log, (QStringList{QStringLiteral("question"), QStringLiteral("forms engine"),
                                QStringLiteral("children")}));
    EXPECT_EQ(counter(QStringLiteral("RV.Admin.Edekl")), 2);
}

TEST_P(ClosingTest, NoArchivingConfiguredAsksNothing)
{
    qx::RecordingPresenter boxes;
    EXPECT_FALSE(qx::CzyArchiwizowac());
    EXPECT_TRUE(z.FormCloseQuery());
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_P(ClosingTest, ReminderQuestionAnswersAndWhatIsDue)
{
    struct Case {
        int days, operations, answer;
        bool datesOk;
        bool expected;
        bool asked;
        bool datesShown;
    };
    const Case cases[] = {
        {5, 3, qx::IDOK, false, false, false, false},       // not due
        {5, 0, qx::IDOK, false, true, true, false},         // due by operations only
        {0, 7, qx::IDOK, false, true, true, false},         // due by days
        {0, 0, qx::IDYES, false, false, true, false},       // "Nie"
        {0, 0, qx::IDCANCEL, true, true, true, true},       // Esc: the dates window, OK
        {0, 0, qx::IDCANCEL, false, false, true, true},     // the dates window cancelled
    };
    for (const Case& c : cases) {
        log.clear();
        archiving(c.days, c.operations);
        datesOk = c.datesOk;
        qx::RecordingPresenter boxes({c.answer});
        EXPECT_EQ(qx::CzyArchiwizowac(), c.expected) << c.days << " " << c.operations << " " << c.answer;
        EXPECT_EQ(boxes.messages().size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Decyzja"));
            EXPECT_EQ(boxes.messages()[0].text, qx::TekstPrzypomnieniaArchiwizacji());
        }
        EXPECT_EQ(log.contains(QStringLiteral("archive dates")), c.datesShown);
    }
}

// The error box, then the rest of the step (the deletion proposal and the
// counters) as on any close; no archive is made and no question asked.
TEST_P(ClosingTest, ArchiveSettingsWithErrorsRefuseTheCloseBeforeTheQuestion)
{
    qx::OpcjeProgramu.AutoArchiwum = 1;
    archiving(0, 0, {QStringLiteral("Brak katalogu archiwum")});
    count(QStringLiteral("RV.Admin.Edekl"), 1);
    EXPECT_FALSE(z.FormCloseQuery());
    ASSERT_EQ(log.size(), 4) << log.join(u'|').toStdString();
    EXPECT_EQ(log[2], QStringLiteral("Błąd: Nie można uruchomić archiwizacji, gdyż w konfiguracji archiwizacji "
                                     "wykryto błędy:\r\nBrak katalogu archiwum\r\nUstaw odpowiednie parametry w "
                                     "konfiguracji interfejsu na zakładce \"Archiwizacja\" i spróbuj ponownie"));
    EXPECT_EQ(log[3], QStringLiteral("offer delete ask 1"));
    EXPECT_FALSE(z.Zamykanie);
    EXPECT_EQ(counter(QStringLiteral("RV.Admin.Edekl")), 1);
}

TEST_P(ClosingTest, AnsweringNoKeepsTheWindowOpenAndCountingStartsAgain)
{
    answer = false;
    count(QStringLiteral("RV.Admin.Edekl"), 2);
    EXPECT_FALSE(z.FormCloseQuery());
    EXPECT_FALSE(z.Zamykanie);
    EXPECT_EQ(log, QStringList{QStringLiteral("question")});
    EXPECT_EQ(counter(QStringLiteral("RV.Admin.Edekl")), 2);
    count(QStringLiteral("RV.Admin.Edekl"), 1);
    answer = true;
    EXPECT_TRUE(z.FormCloseQuery());
    EXPECT_EQ(counter(QStringLiteral("RV.Admin.Edekl")), 3);
    // A "no" after a close that went ahead reports no closing.
    answer = false;
    EXPECT_FALSE(z.FormCloseQuery());
    EXPECT_FALSE(z.Zamykanie);
}

TEST_P(ClosingTest, AForcedCloseAsksNothingAndANotConnectedOneCountsNothing)
{
    z.Polaczono = false;
    z.WymuszoneZamkniecie = true;
    count(QStringLiteral("RV.Admin.Edekl"), 1);
    EXPECT_TRUE(z.FormCloseQuery());
    EXPECT_EQ(log, (QStringList{QStringLiteral("forms engine"), QStringLiteral("children")}));
    EXPECT_EQ(counter(QStringLiteral("RV.Admin.Edekl")), 0);
}

TEST_P(ClosingTest, AFailureWhileClosingClearsTheFlagAndKeepsTheWindowOpen)
{
    z.Kroki.ZamknijOknaPotomne.podmien([] { throw std::runtime_error("okno nie chce się zamknąć"); });
    EXPECT_THROW(z.FormCloseQuery(), std::runtime_error);
    EXPECT_FALSE(z.Zamykanie);
}

TEST_P(ClosingTest, TheUsersRowKeepsTheLastFirmAndOwner)
{
    exec(QStringLiteral("UPDATE RV_UZYTKOWNIK SET HOSTPROCESS = '123', ADRES_IP = '10.0.0.1' WHERE ID = 1"));
    qx::AktualnaFirma.Id = 7;
    qx::AktualnyUdzialowiec.Id = 9;
    qx::ZapiszOstatniKontekstUzytkownika(*dm);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_FIRMY FROM RV_UZYTKOWNIK WHERE ID = 1")).toInt(), 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_UDZIALOWCA FROM RV_UZYTKOWNIK WHERE ID = 1")).toInt(), 9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT HOSTPROCESS FROM RV_UZYTKOWNIK WHERE ID = 1")).toString(), QString());
}

TEST_P(ClosingTest, LoggingInAgainRunsItsStepsInOrderAndAFailingStepStopsNoLaterOne)
{
    qx::AktualnaFirma.Id = 4;
    qx::AktualnyUdzialowiec.Id = 0;
    qx::TKrokiPonownegoWejscia k;
    k.ZmienKontekst = [this](int r, int id, bool h) {
        log << QStringLiteral("context %1 %2 %3 connected %4").arg(r).arg(id).arg(h).arg(dm->EditConnection.Connected());
        throw std::runtime_error("awaria");
    };
    k.UsunWstazke = [this] { log << QStringLiteral("ribbon connected %1").arg(dm->EditConnection.Connected()); };
    k.StartSesji = [this] { log << QStringLiteral("session start"); };
    qx::PonowneWejscie(*dm, k);
    EXPECT_EQ(log, (QStringList{QStringLiteral("context 2 -1 1 connected 1"), QStringLiteral("ribbon connected 0"),
                                QStringLiteral("session start")}));
    // The row was written before the disconnect.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_FIRMY FROM RV_UZYTKOWNIK WHERE ID = 1")).toInt(), 4);
}

INSTANTIATE_TEST_SUITE_P(Db, ClosingTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test

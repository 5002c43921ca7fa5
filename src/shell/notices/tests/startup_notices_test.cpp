// SPDX-License-Identifier: GPL-3.0-or-later
// The one-time notices after a context switch and the task-plan question.
#include "notices_fixture.h"
#include "shell/notices/startup_notices.h"
#include "core/data/program_procedures.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "framework/parameter_list.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace qx::test {
namespace {

class StartupNoticesTest : public NoticesDbTest {
protected:
    void SetUp() override
    {
        NoticesDbTest::SetUp();
        qx::db::ProcedureRegistry::instance().add(
            QStringLiteral("QX_TEST_CzyPotrzebnyAlert"), [this](qx::db::Connection&, const QVariantList& a) {
                asked << a;
                if (fails)
                    throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("awaria"));
                if (!row)
                    return qx::db::Result();
                return qx::db::Result::fromRows(
                    {QStringLiteral("Przypomnienie"), QStringLiteral("NaDzis"), QStringLiteral("Zalegle")},
                    {{reminders ? 1 : 0, today ? 1 : 0, overdue ? 1 : 0}});
            });
        zastepca = std::make_unique<PodstawionaProcedura>(QStringLiteral("RV_CzyPotrzebnyAlert"),
                                                          QStringLiteral("QX_TEST_CzyPotrzebnyAlert"));
    }
    void TearDown() override
    {
        zastepca.reset();
        NoticesDbTest::TearDown();
    }
    std::unique_ptr<PodstawionaProcedura> zastepca;
    QList<QVariantList> asked;
    bool row = true;
    bool fails = false;
    bool reminders = false;
    bool today = false;
    bool overdue = false;
};

TEST_P(StartupNoticesTest, NoticesUntilTheUserHasTheOptions)
{
    ribbon = true;
    PokazKomunikatyStartowe(*dm);
    EXPECT_EQ(whatsNewShown, 1);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0].IdPolecenia, 29);
    EXPECT_EQ(bars[0].Obrazek, 6000);
    EXPECT_EQ(bars[0].TekstPrzycisku, QStringLiteral("Otwórz konfigurację interfejsu"));
    EXPECT_TRUE(bars[0].Tekst.startsWith(QStringLiteral(
        "Ze względu na oszczędność miejsca wprowadzono możliwość ukrywania menu-wstążki podczas pracy programu. "
        "\r\nKliknij przycisk \"Otwórz konfigurację interfejsu\" <Bold><Run Foreground=\"Red\">(przycisk obok)")));
    EXPECT_EQ(TListaParametrow::Pobierz(QStringLiteral("IdZakladki"), LicznikFormatek + 1), QVariant(2));

    // The options exist in another scope: only their existence counts.
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDTypuWartosci, IDFirmyUdzialowca, "
                        "IDUzytkownika, UdzialowiecProgramFirma) VALUES ('PrzeczytaneCoNowego', '0', 1, 3, 2000, 1)"));
    UstawOpcjeUzytkownika(*dm, QStringLiteral("MinimalizujWstazke"), false);
    PokazKomunikatyStartowe(*dm);
    EXPECT_EQ(whatsNewShown, 1);
    EXPECT_EQ(bars.size(), 1);
}

TEST_P(StartupNoticesTest, ClassicMenuNeverShowsTheRibbonNotice)
{
    PokazKomunikatyStartowe(*dm);
    EXPECT_EQ(whatsNewShown, 1);
    EXPECT_TRUE(bars.isEmpty());
    EXPECT_FALSE(TListaParametrow::Pobierz(QStringLiteral("IdZakladki"), LicznikFormatek + 1).isValid());
}

TEST_P(StartupNoticesTest, TaskPlanByStartOption)
{
    EXPECT_TRUE(SprawdzPotrzebeAlertu(false, 0));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(progressSteps, 0);

    reminders = true;
    EXPECT_TRUE(SprawdzPotrzebeAlertu(true, 1));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], (QVariantList{2000, 1}));
    EXPECT_EQ(progressSteps, 2);
    EXPECT_FALSE(SprawdzPotrzebeAlertu(false, 2));
    EXPECT_FALSE(SprawdzPotrzebeAlertu(false, 3));
    reminders = false;
    today = true;
    EXPECT_FALSE(SprawdzPotrzebeAlertu(false, 1));
    EXPECT_TRUE(SprawdzPotrzebeAlertu(false, 2));
    today = false;
    overdue = true;
    for (int s : {1, 2, 3, -1})
        EXPECT_TRUE(SprawdzPotrzebeAlertu(false, s)) << s;
    row = false;
    EXPECT_FALSE(SprawdzPotrzebeAlertu(false, 3));
    row = true;
    fails = true;
    EXPECT_FALSE(SprawdzPotrzebeAlertu(false, 3));
}

// The schedules' own procedure over a database without tasks: nothing is
// due, the plan opens only when the option says always, and nothing fails.
TEST_P(StartupNoticesTest, WithoutTasksNoAlertIsNeeded)
{
    zastepca.reset();
    ASSERT_EQ(ProceduraProgramu(QStringLiteral("RV_CzyPotrzebnyAlert")), QStringLiteral("RV_CzyPotrzebnyAlert"));
    overdue = true;
    EXPECT_TRUE(SprawdzPotrzebeAlertu(false, 0));
    for (int s : {1, 2, 3})
        EXPECT_FALSE(SprawdzPotrzebeAlertu(false, s)) << s;
    EXPECT_TRUE(asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, StartupNoticesTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
